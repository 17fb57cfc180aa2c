#pragma once
// A category's settings table: what the category hands to the program about
// its settings screen. The rows in screen order (caption, kind, entries, list
// width, value at start-up), how the column of rows is placed, where the
// buttons stand below it, and the rows whose choice matters only for some
// values of another row. The program builds the settings document's start-up
// values from these tables and lays each category's screen out from its own.
// Plain data: no widgets.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace tav {

// One row of a settings screen. Row n shows and stores the attribute setNN of
// the category's element.
struct SettingRow {
    enum Kind {
        ChoiceList, // entries are text keys; stores the chosen entry's position ("1" is the first)
        NumberList, // entries are fixed texts; stores the chosen entry's text
        OptionPair, // two options, each with a picture beside it; stores "1" or "2"
    };
    Kind kind = ChoiceList;
    QString caption;     // text key of the caption (shown followed by " :")
    QStringList entries; // ChoiceList: text keys; NumberList: the texts
    int width = 0;       // width of the list in pixels
    QString initial;     // the value at start-up, in the stored form

    // Where the caption stands below the previous row's caption: its height
    // and `gap` further down, or, when `step` is set, `step` below its top.
    int gap = 15;
    int step = 0;

    // OptionPair: the two pictures (regions of the skin sheet), how far right
    // of the first option the second one stands, and how far each picture
    // stands above its option.
    QRect firstPicture;
    QRect secondPicture;
    int optionGap = 0;
    int pictureLift = 0;

    SettingRow stepped(int pixels) const
    {
        SettingRow r = *this;
        r.step = pixels;
        return r;
    }
    SettingRow spaced(int pixels) const
    {
        SettingRow r = *this;
        r.gap = pixels;
        return r;
    }
};

// A row that is enabled only while `whole` does not split evenly into groups
// of the number shown in the number list of row `source`: when it does, the
// row's choice makes no difference.
struct DependentRow {
    int row = 0;
    int source = 0;
    int whole = 0;
};

// How the first caption is placed across the window; the others end where it ends.
enum class ColumnAnchor {
    // The captions end on the window's centre line.
    CentreLine,
    // The first caption, a 12-pixel gap and a list `centringWidth` wide are
    // centred together, whatever the first list's real width.
    FirstRowCentred,
    // The caption, gap and list of `referenceRow` are centred; a row too wide
    // for that has its list narrowed so 25 pixels remain on the left.
    RowCentred,
};

struct SettingsTable {
    int category = 0;
    QList<SettingRow> rows = {};

    ColumnAnchor anchor = ColumnAnchor::CentreLine;
    int centringWidth = 91;
    int referenceRow = 1;
    // In `language`, row `row`'s list is `width` wide and that row is the one centred.
    struct Widening {
        int language = 0;
        int row = 0;
        int width = 0;
    } widening = {};
    // The first caption starts no further left than this.
    std::optional<double> leftBound = std::nullopt;
    // The first caption's top: the window's half height and this.
    int top = 0;
    // Every list ends at least 25 pixels inside the window's right edge.
    bool listsInsideRightMargin = false;
    // The button row stands `buttonsGap` below the bottom of row `buttonsRow`'s caption.
    int buttonsRow = 0;
    int buttonsGap = 0;

    QList<DependentRow> dependentRows = {};

    // Rows that use a list (every row but an option pair).
    int listCount() const;
    bool hasOptionPair() const;
    // The number of the list that row `row` (1-based) uses: lists are numbered
    // in row order, skipping the option pair; 0 for the option pair itself.
    int listOfRow(int row) const;
};

using SettingsTables = QList<SettingsTable>;

// The table of `category` among `tables`, or nullptr.
const SettingsTable *findSettingsTable(const SettingsTables &tables, int category);

// A table's rows, each at the place its number names (row n shows and stores
// setNN), so that a category names each row once, for its table and for the
// reader of its settings. The numbers run from 1 without a gap.
QList<SettingRow> numberedRows(std::initializer_list<std::pair<int, SettingRow>> rows);

// Building rows.
QStringList numberTexts(std::initializer_list<int> values);
QStringList numberTexts(int from, int to);
// A choice list whose first entry is chosen at start-up.
SettingRow choiceRow(const QString &caption, const QStringList &entryKeys, int width);
SettingRow numberRow(const QString &caption, const QStringList &entries, int width, const QString &initial);
// An option pair whose first option is chosen at start-up.
SettingRow optionRow(const QString &caption, const QRect &firstPicture, const QRect &secondPicture, int optionGap,
                     int pictureLift);
// "Timer is enabled": Yes or No, Yes at start-up.
SettingRow timerRow(int width);
// The seconds of the concentration countdown, 60 at start-up.
SettingRow concentrationRow(int width);

} // namespace tav
