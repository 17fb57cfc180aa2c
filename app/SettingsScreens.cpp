// The settings screens of the eight categories: one column of rows, each a
// right-aligned caption with a drop-down list (or a pair of options with
// pictures) beside it, filled from the category's element of settingsDoc and
// written back by START. What the rows are and how the column stands is the
// category's settings table; this file lays any table out.

#include "app/MainWindow.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/SettingsTable.h"
#include "app/AllSettings.h"
#include "app/LinkLabel.h"
#include "kit/SkinButton.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

#include <QSignalBlocker>

#include <algorithm>

namespace tav {

namespace {

// Empties a list and fills it; the selection change this causes is not a choice.
void fillList(QComboBox *c, const QStringList &items)
{
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(items);
}

// A choice list shows the stored position ("1" is the first item).
void showChoice(QComboBox *c, const QString &stored)
{
    const QSignalBlocker block(c);
    c->setCurrentIndex(stored.toInt() - 1);
}

// A number list shows the item with the stored text.
void showNumber(QComboBox *c, const QString &stored)
{
    const QSignalBlocker block(c);
    c->setCurrentIndex(c->findText(stored));
}

QString choiceValue(const QComboBox *c)
{
    return QString::number(c->currentIndex() + 1);
}

// The caption of a row: the key's text followed by " :" (dark blue, 14 points,
// as the labels are made).
void setCaption(AutoLabel *l, const QString &key)
{
    l->setCaption(getLanguageText(key) + QStringLiteral(" :"));
}

// The space between the preview picture and a settings row moved below it.
constexpr int kPreviewClearance = 4;
// The least room kept between a caption or a list and the window's sides.
constexpr double kSideMargin = 25;

void place(QWidget *w, double x, double y)
{
    w->move(nearestInt(x), nearestInt(y));
}

void placeList(QComboBox *c, double x, double y, int width)
{
    c->setGeometry(nearestInt(x), nearestInt(y), width, 26);
}

} // namespace

void MainWindow::arrangeSettings(const QDomElement &e, Handover &h)
{
    const SettingsTable *t = settingsTableOf(app().currentCategory);
    if (!t)
        return;
    fillSettingsRows(*t, e);
    placeSettingsRows(*t);
    showSettingsRows(*t, h);
}

void MainWindow::prepareOptionPicture(PictureBox *pic, const QRect &region)
{
    pic->setAutoRedraw(true);
    pic->resize(300, 300);
    pic->cls();
    pic->copySkin(0, 0, region);
    pic->refresh();
    pic->setAutoRedraw(false);
    pic->setCursor(handCursor());
}

// Contents before layout: each list is emptied, filled and shows its stored
// value before the next one; then every caption gets its text.
void MainWindow::fillSettingsRows(const SettingsTable &t, const QDomElement &e)
{
    for (int row = 1; row <= t.rows.size(); ++row) {
        const SettingRow &r = t.rows.at(row - 1);
        const QString stored = e.attribute(settingName(row));
        QComboBox *list = comSet[t.listOfRow(row)];
        switch (r.kind) {
        case SettingRow::ChoiceList: {
            QStringList items;
            for (const QString &key : r.entries)
                items << getLanguageText(key);
            fillList(list, items);
            showChoice(list, stored);
            break;
        }
        case SettingRow::NumberList:
            fillList(list, r.entries);
            showNumber(list, stored);
            break;
        case SettingRow::OptionPair:
            (stored == QLatin1String("1") ? optSet01 : optSet02)->setChecked(true);
            prepareOptionPicture(picSet01, r.firstPicture);
            prepareOptionPicture(picSet02, r.secondPicture);
            break;
        }
    }
    for (int row = 1; row <= t.rows.size(); ++row)
        setCaption(lbSet[row], t.rows.at(row - 1).caption);
    // The values shown decide which rows are in use.
    for (const DependentRow &d : t.dependentRows)
        applyDependentRows(t, d.source);
}

void MainWindow::placeSettingsRows(const SettingsTable &t)
{
    const double W = width(), H = height();
    const int rows = static_cast<int>(t.rows.size());
    QList<int> widths;
    for (const SettingRow &r : t.rows)
        widths << r.width;

    // The first caption, across; every other caption ends where it ends (R).
    const double lw1 = lbSet[1]->width();
    double left = 0;
    switch (t.anchor) {
    case ColumnAnchor::CentreLine: left = W / 2 - lw1; break;
    case ColumnAnchor::FirstRowCentred: left = (W - (lw1 + t.centringWidth + 12)) / 2; break;
    case ColumnAnchor::RowCentred: {
        // The row's caption, gap and list centred in the window; a row too
        // wide for that keeps the side margin on both sides, its list narrowed.
        const auto centredOn = [&](int row) {
            const double lw = lbSet[row]->width();
            int &cw = widths[row - 1];
            if ((W - lw - cw - 12) / 2 < kSideMargin)
                cw = nearestInt(W - lw - 2 * kSideMargin - 12);
            return (W - lw - cw - 12) / 2 + lw - lw1;
        };
        left = centredOn(t.referenceRow);
        if (t.widening.row > 0 && app().languageIndex == t.widening.language) {
            widths[t.widening.row - 1] = t.widening.width;
            left = centredOn(t.widening.row);
        }
        break;
    }
    }
    if (t.leftBound && left < *t.leftBound)
        left = *t.leftBound;
    // Every caption ends where the first one ends. A long caption (German on
    // a window 1024 wide) would begin outside the window: the column then
    // moves right until it begins inside the side margin, and the lists that
    // would cross the right margin are narrowed.
    double widest = 0;
    for (int row = 1; row <= rows; ++row)
        widest = std::max(widest, double(lbSet[row]->width()));
    const bool movedRight = left + lw1 - widest < kSideMargin;
    if (movedRight)
        left = kSideMargin + widest - lw1;
    place(lbSet[1], left, H / 2 + t.top);
    const double R = lbSet[1]->x() + lbSet[1]->width();

    // A window too low for the column (the digit screens 768 high) would put
    // the first row into the preview picture above it. The column then starts
    // just below the picture, as far from it as the digit screens' first list
    // on the full-size window, and every row below and the buttons follow.
    const SettingRow &first = t.rows.first();
    const bool firstIsList = first.kind != SettingRow::OptionPair;
    const int rise = firstIsList ? 1 : std::max(0, first.pictureLift - 4); // above the caption
    const int reach = firstIsList ? widths.first() : first.optionGap + 19 + first.secondPicture.width();
    const QRect preview = previewRect();
    const QRect firstRow(lbSet[1]->x(), lbSet[1]->y() - rise, lbSet[1]->width() + 12 + reach,
                         lbSet[1]->height() + rise);
    if (firstRow.intersects(preview))
        lbSet[1]->move(lbSet[1]->x(), preview.bottom() + 1 + kPreviewClearance + rise);

    for (int row = 2; row <= rows; ++row) {
        const SettingRow &r = t.rows.at(row - 1);
        const AutoLabel *above = lbSet[row - 1];
        const double top = r.step > 0 ? above->y() + r.step : above->y() + above->height() + r.gap;
        place(lbSet[row], R - lbSet[row]->width(), top);
    }

    // Lists beside their captions, then the option pair.
    for (int row = 1; row <= rows; ++row) {
        const int list = t.listOfRow(row);
        if (list == 0)
            continue;
        const double listLeft = R + 12;
        int w = widths[row - 1];
        if ((t.listsInsideRightMargin || movedRight) && listLeft + w > W - kSideMargin)
            w = nearestInt(W - kSideMargin - listLeft);
        placeList(comSet[list], listLeft, lbSet[row]->y() - 1, w);
    }
    for (int row = 1; row <= rows; ++row) {
        const SettingRow &r = t.rows.at(row - 1);
        if (r.kind != SettingRow::OptionPair)
            continue;
        optSet01->setGeometry(nearestInt(R + 12), lbSet[row]->y() + 4, 19, 19);
        optSet02->setGeometry(nearestInt(R + 12 + r.optionGap), lbSet[row]->y() + 4, 19, 19);
        picSet01->setGeometry(optSet01->x() + optSet01->width(), optSet01->y() - r.pictureLift,
                              r.firstPicture.width(), r.firstPicture.height());
        picSet02->setGeometry(optSet02->x() + optSet02->width(), optSet02->y() - r.pictureLift,
                              r.secondPicture.width(), r.secondPicture.height());
    }
}

void MainWindow::showSettingsRows(const SettingsTable &t, Handover &h)
{
    btnControl01Caption = getLanguageText(QStringLiteral("ButtonCaption1"));
    btnControl02Caption = getLanguageText(QStringLiteral("ButtonCaption2"));
    btnControl03Caption = getLanguageText(QStringLiteral("ButtonCaption10"));
    for (int i = 1; i <= t.rows.size(); ++i)
        lbSet[i]->show();
    for (int i = 1; i <= t.listCount(); ++i)
        comSet[i]->show();
    if (t.hasOptionPair()) {
        optSet01->show();
        optSet02->show();
        picSet01->show();
        picSet02->show();
    }
    btnControl01->show();
    btnControl02->show();
    btnControl03->show();
    const AutoLabel *reference = lbSet[t.buttonsRow];
    h.buttonsTop = nearestInt(reference->y() + reference->height() + t.buttonsGap);
    h.showButtons = true;
}

void MainWindow::hideSettingsRows()
{
    const SettingsTable *t = settingsTableOf(app().currentCategory);
    if (!t)
        return;
    for (int i = 1; i <= t->rows.size(); ++i)
        lbSet[i]->hide();
    for (int i = 1; i <= t->listCount(); ++i)
        comSet[i]->hide();
    if (t->hasOptionPair()) {
        optSet01->hide();
        optSet02->hide();
        picSet01->hide();
        picSet02->hide();
    }
}

void MainWindow::settingsListChanged(int list)
{
    if (app().currentScreen != SettingsScreen)
        return;
    const SettingsTable *t = settingsTableOf(app().currentCategory);
    if (!t)
        return;
    for (int row = 1; row <= t->rows.size(); ++row)
        if (t->listOfRow(row) == list)
            applyDependentRows(*t, row);
}

// The rows that depend on row `source` are enabled exactly when their whole
// does not split evenly into groups of the number the row shows.
void MainWindow::applyDependentRows(const SettingsTable &t, int source)
{
    // An empty list (while it is being refilled) has no number to divide by.
    const int n = comSet[t.listOfRow(source)]->currentText().toInt();
    if (n < 1)
        return;
    for (const DependentRow &d : t.dependentRows) {
        if (d.source != source)
            continue;
        const bool on = d.whole % n > 0;
        lbSet[d.row]->setEnabled(on);
        comSet[t.listOfRow(d.row)]->setEnabled(on);
    }
}

void MainWindow::saveCategorySettings()
{
    const SettingsTable *t = settingsTableOf(app().currentCategory);
    if (!t)
        return;
    QDomElement e = settingsElement(t->category);
    for (int row = 1; row <= t->rows.size(); ++row) {
        const QComboBox *list = comSet[t->listOfRow(row)];
        QString value;
        switch (t->rows.at(row - 1).kind) {
        case SettingRow::ChoiceList: value = choiceValue(list); break;
        case SettingRow::NumberList: value = list->currentText(); break;
        case SettingRow::OptionPair: value = optSet01->isChecked() ? QStringLiteral("1") : QStringLiteral("2"); break;
        }
        e.setAttribute(settingName(row), value);
    }
}

// A click on an option's picture selects the option, on the screens that have them.
void MainWindow::picSet01_Click()
{
    const SettingsTable *t = settingsTableOf(app().currentCategory);
    if (t && t->hasOptionPair())
        optSet01->setChecked(true);
}

void MainWindow::picSet02_Click()
{
    const SettingsTable *t = settingsTableOf(app().currentCategory);
    if (t && t->hasOptionPair())
        optSet02->setChecked(true);
}

// A category's introduction page, with CONTINUE below it.
void MainWindow::arrangeIntroduction(IntroductionPage *page, Handover &h)
{
    h.buttonsTop = page->arrangePage();
    btnControl01Caption = getLanguageText(QStringLiteral("ButtonCaption9"));
    btnControl01->show();
    h.showButtons = true;
}

} // namespace tav
