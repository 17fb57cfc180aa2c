/*
 * Answers queries on a settings table's rows and gives categories the helpers that build them.
 * Rows are kept in screen order. List numbers count only the rows that are not option pairs, so a
 * row's list number is found by counting such rows up to it. numberedRows places rows by their
 * given numbers and stops the program on a bad number. The row builders fill a SettingRow with its
 * kind, entries, width and start-up value.
 */
#include "core/SettingsTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tav {

int SettingsTable::listCount() const
{
    return static_cast<int>(std::count_if(rows.cbegin(), rows.cend(),
                                          [](const SettingRow &r) { return r.kind != SettingRow::OptionPair; }));
}

bool SettingsTable::hasOptionPair() const
{
    // True when at least one row is an option pair, since only those are left out of listCount.
    return listCount() < rows.size();
}

int SettingsTable::listOfRow(int row) const
{
    if (row < 1 || row > rows.size() || rows.at(row - 1).kind == SettingRow::OptionPair)
        return 0;
    int list = 0;
    // Rows ChoiceList, OptionPair, NumberList give row 3 the list number 2; row 2 already returned
    // 0 above.
    for (int i = 0; i < row; ++i)
        if (rows.at(i).kind != SettingRow::OptionPair)
            ++list;
    return list;
}

const SettingsTable *findSettingsTable(const SettingsTables &tables, int category)
{
    for (const SettingsTable &t : tables)
        if (t.category == category)
            return &t;
    return nullptr;
}

QList<SettingRow> numberedRows(std::initializer_list<std::pair<int, SettingRow>> rows)
{
    QList<SettingRow> placed(static_cast<qsizetype>(rows.size()));
    QList<bool> taken(placed.size(), false);
    for (const auto &[number, row] : rows) {
        // A number below 1, beyond the count or given twice is fatal. With none of these, every
        // slot is filled once, so the numbers run from 1 to the count without a gap.
        if (number < 1 || number > placed.size() || taken.at(number - 1))
            qFatal("Settings row %d is out of place", number);
        taken[number - 1] = true;
        placed[number - 1] = row;
    }
    return placed;
}

QStringList numberTexts(std::initializer_list<int> values)
{
    QStringList l;
    for (int v : values)
        l << QString::number(v);
    return l;
}

QStringList numberTexts(int from, int to)
{
    QStringList l;
    // Gives an empty list when from is greater than to; numberTexts(1, 3) gives "1", "2", "3".
    for (int v = from; v <= to; ++v)
        l << QString::number(v);
    return l;
}

SettingRow choiceRow(const QString &caption, const QStringList &entryKeys, int width)
{
    SettingRow r;
    r.kind = SettingRow::ChoiceList;
    r.caption = caption;
    r.entries = entryKeys;
    r.width = width;
    // A choice list stores the chosen position, so "1" selects the first entry.
    r.initial = u"1"_s;
    return r;
}

SettingRow numberRow(const QString &caption, const QStringList &entries, int width, const QString &initial)
{
    SettingRow r;
    r.kind = SettingRow::NumberList;
    r.caption = caption;
    r.entries = entries;
    r.width = width;
    r.initial = initial;
    return r;
}

SettingRow optionRow(const QString &caption, const QRect &firstPicture, const QRect &secondPicture, int optionGap,
                     int pictureLift)
{
    SettingRow r;
    r.kind = SettingRow::OptionPair;
    r.caption = caption;
    r.initial = u"1"_s;
    r.firstPicture = firstPicture;
    r.secondPicture = secondPicture;
    r.optionGap = optionGap;
    r.pictureLift = pictureLift;
    return r;
}

SettingRow timerRow(int width)
{
    return choiceRow(u"SettingsCaption28"_s, {u"SettingsCaption26"_s, u"SettingsCaption27"_s}, width);
}

SettingRow concentrationRow(int width)
{
    return numberRow(u"SettingsCaption3"_s, numberTexts({5, 10, 15, 30, 45, 60}), width, u"60"_s);
}

} // namespace tav
