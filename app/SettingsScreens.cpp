// The settings screens of the eight categories: one column of rows, each a
// right-aligned caption with a drop-down list (or a pair of options with
// pictures) beside it, filled from the category's element of settingsDoc and
// written back by START.

#include "app/MainWindow.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "app/LinkLabel.h"
#include "kit/CellGrid.h"
#include "kit/SkinButton.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace tav {

namespace {

QStringList keyTexts(std::initializer_list<const char *> keys)
{
    QStringList l;
    for (const char *k : keys)
        l << getLanguageText(QString::fromLatin1(k));
    return l;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList l;
    for (int v : values)
        l << QString::number(v);
    return l;
}

QStringList numberRange(int from, int to)
{
    QStringList l;
    for (int v = from; v <= to; ++v)
        l << QString::number(v);
    return l;
}

const QStringList &concentrationItems()
{
    static const QStringList items = numbers({5, 10, 15, 30, 45, 60});
    return items;
}

QStringList yesNo()
{
    return keyTexts({"SettingsCaption26", "SettingsCaption27"});
}

QStringList weekdays()
{
    return keyTexts({"SettingsCaption37", "SettingsCaption38", "SettingsCaption39", "SettingsCaption40",
                     "SettingsCaption41", "SettingsCaption42", "SettingsCaption43"});
}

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

} // namespace

void MainWindow::arrangeSettings(const QDomElement &e, Handover &h)
{
    switch (app().currentCategory) {
    case SpeedCards: arrangeSpeedCardsSettings(e, h); break;
    case NumbersMarathon:
    case BinaryDigits: arrangeDigitSettings(e, h); break;
    case NamesFaces: arrangeNamesFacesSettings(e, h); break;
    case MentalAddition:
    case MentalMultiplication:
    case MentalSquareRoot: arrangeMentalSettings(e, h); break;
    case CalendarDates: arrangeCalendarSettings(e, h); break;
    default: break;
    }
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

// The caption of a row: the key's text followed by " :", dark blue, 14 points.
static void setCaption(AutoLabel *l, const char *key)
{
    l->setCaption(getLanguageText(QString::fromLatin1(key)) + QStringLiteral(" :"));
}

static void place(QWidget *w, double x, double y)
{
    w->move(nearestInt(x), nearestInt(y));
}

static void placeList(QComboBox *c, double x, double y, int width)
{
    c->setGeometry(nearestInt(x), nearestInt(y), width, 26);
}

void MainWindow::showSettingsRows(int labels, int lists, bool options, const QWidget *reference, int gap,
                                  Handover &h)
{
    btnControl01Caption = getLanguageText(QStringLiteral("ButtonCaption1"));
    btnControl02Caption = getLanguageText(QStringLiteral("ButtonCaption2"));
    btnControl03Caption = getLanguageText(QStringLiteral("ButtonCaption10"));
    for (int i = 1; i <= labels; ++i)
        lbSet[i]->show();
    for (int i = 1; i <= lists; ++i)
        comSet[i]->show();
    if (options) {
        optSet01->show();
        optSet02->show();
        picSet01->show();
        picSet02->show();
    }
    btnControl01->show();
    btnControl02->show();
    btnControl03->show();
    h.buttonsTop = nearestInt(reference->y() + reference->height() + gap);
    h.showButtons = true;
}

void MainWindow::arrangeSpeedCardsSettings(const QDomElement &e, Handover &h)
{
    const double W = width(), H = height();
    fillList(comSet[1], numberRange(1, 3));
    showNumber(comSet[1], e.attribute(u"set01"_s));
    fillList(comSet[2], yesNo());
    showChoice(comSet[2], e.attribute(u"set03"_s));
    fillList(comSet[3], concentrationItems());
    showNumber(comSet[3], e.attribute(u"set04"_s));
    setCaption(lbSet[1], "SettingsCaption1");
    setCaption(lbSet[2], "SettingsCaption2");
    setCaption(lbSet[3], "SettingsCaption28");
    setCaption(lbSet[4], "SettingsCaption3");

    if (e.attribute(u"set02"_s) == QLatin1String("1"))
        optSet01->setChecked(true);
    else
        optSet02->setChecked(true);
    prepareOptionPicture(picSet01, skin::cardLettersRdvOption);
    prepareOptionPicture(picSet02, skin::cardLettersKqjOption);

    double left1 = W / 2 - lbSet[1]->width();
    if (left1 < 25)
        left1 = 25;
    place(lbSet[1], left1, H / 2 + 75);
    const double R = lbSet[1]->x() + lbSet[1]->width();
    place(lbSet[2], R - lbSet[2]->width(), lbSet[1]->y() + 50);
    place(lbSet[3], R - lbSet[3]->width(), lbSet[2]->y() + 50);
    place(lbSet[4], R - lbSet[4]->width(), lbSet[3]->y() + lbSet[3]->height() + 15);
    placeList(comSet[1], R + 12, lbSet[1]->y() - 1, 91);
    placeList(comSet[2], R + 12, lbSet[3]->y() - 1, 120);
    placeList(comSet[3], R + 12, lbSet[4]->y() - 1, 91);
    optSet01->setGeometry(nearestInt(R + 12), lbSet[2]->y() + 4, 19, 19);
    optSet02->setGeometry(nearestInt(R + 172), lbSet[2]->y() + 4, 19, 19);
    picSet01->setGeometry(optSet01->x() + optSet01->width(), optSet01->y() - 12, 133, 45);
    picSet02->setGeometry(optSet02->x() + optSet02->width(), optSet02->y() - 12, 133, 45);

    showSettingsRows(4, 3, true, lbSet[3], 75, h);
}

void MainWindow::arrangeNamesFacesSettings(const QDomElement &e, Handover &h)
{
    const double W = width(), H = height();
    fillList(comSet[1], yesNo());
    showChoice(comSet[1], e.attribute(u"set01"_s));
    fillList(comSet[2], concentrationItems());
    showNumber(comSet[2], e.attribute(u"set02"_s));
    setCaption(lbSet[1], "SettingsCaption28");
    setCaption(lbSet[2], "SettingsCaption3");

    place(lbSet[1], (W - (lbSet[1]->width() + 91 + 12)) / 2, H / 2 + 110);
    const double R = lbSet[1]->x() + lbSet[1]->width();
    place(lbSet[2], R - lbSet[2]->width(), lbSet[1]->y() + lbSet[1]->height() + 15);
    placeList(comSet[1], R + 12, lbSet[1]->y() - 1, 91);
    placeList(comSet[2], R + 12, lbSet[2]->y() - 1, 120);

    showSettingsRows(2, 2, false, lbSet[2], 60, h);
}

void MainWindow::arrangeDigitSettings(const QDomElement &e, Handover &h)
{
    const bool binary = app().currentCategory == BinaryDigits;
    const double W = width(), H = height();

    // 1. Lists, row by row, each showing its stored value.
    fillList(comSet[1], numberRange(1, binary ? 12 : 6));
    showNumber(comSet[1], e.attribute(u"set01"_s));
    comSet01_Click();
    fillList(comSet[2], keyTexts({"SettingsCaption9", "SettingsCaption10"}));
    showChoice(comSet[2], e.attribute(u"set02"_s));
    fillList(comSet[3], numberRange(1, 4));
    showNumber(comSet[3], e.attribute(u"set03"_s));
    comSet03_Click();
    fillList(comSet[4], keyTexts({"SettingsCaption13", "SettingsCaption44"}));
    showChoice(comSet[4], e.attribute(u"set04"_s));
    fillList(comSet[5], keyTexts({"SettingsCaption30", "SettingsCaption31"}));
    showChoice(comSet[5], e.attribute(u"set05"_s));
    fillList(comSet[6], yesNo());
    showChoice(comSet[6], e.attribute(u"set06"_s));
    fillList(comSet[7], binary ? numbers({1, 5, 10, 30}) : numbers({1, 5, 10, 30, 60}));
    showNumber(comSet[7], e.attribute(u"set07"_s));
    fillList(comSet[8], concentrationItems());
    showNumber(comSet[8], e.attribute(u"set08"_s));

    // 2. Captions.
    const char *keys[9] = {nullptr, "SettingsCaption6", "SettingsCaption8", "SettingsCaption7",
                           "SettingsCaption12", "SettingsCaption29", "SettingsCaption28",
                           "SettingsCaption11", "SettingsCaption3"};
    for (int i = 1; i <= 8; ++i)
        setCaption(lbSet[i], keys[i]);

    // 3. List widths.
    int cw[9] = {0, 91, 350, 91, 380, 325, 120, 91, 91};

    // 4. The reference row's caption, gap and list are centred in the window;
    // a reference row too wide for the window keeps 25 pixels on the left.
    auto anchor = [&](int row) {
        const double lw = lbSet[row]->width();
        const double m = (W - lw - cw[row] - 12) / 2;
        if (m < 25)
            cw[row] = nearestInt(W - lw - 50 - 12);
        place(lbSet[1], (W - lw - cw[row] - 12) / 2 + lw - lbSet[1]->width(), H / 2 + 5);
    };
    anchor(5);
    // 5. German texts centre the wider row 2 instead.
    if (app().languageIndex == 2) {
        cw[2] = 570;
        anchor(2);
    }
    const double R = lbSet[1]->x() + lbSet[1]->width();
    // 6. Captions 2 to 8.
    for (int i = 2; i <= 8; ++i)
        place(lbSet[i], R - lbSet[i]->width(), lbSet[i - 1]->y() + lbSet[i - 1]->height() + 15);
    // 7. and 8. Lists beside their captions, none beyond W - 25.
    for (int i = 1; i <= 8; ++i) {
        int w = cw[i];
        const double left = R + 12;
        if (left + w > W - 25)
            w = nearestInt(W - 25 - left);
        placeList(comSet[i], left, lbSet[i]->y() - 1, w);
    }

    showSettingsRows(8, 8, false, lbSet[8], 20, h);
}

void MainWindow::comSet01_Click()
{
    const int c = app().currentCategory;
    if (app().currentScreen != SettingsScreen || (c != NumbersMarathon && c != BinaryDigits))
        return;
    // An empty list (while it is being refilled) has no number to divide by.
    const int columns = comSet[1]->currentText().toInt();
    if (columns < 1)
        return;
    const int digitsPerRow = c == BinaryDigits ? 30 : 40;
    const bool on = digitsPerRow % columns > 0;
    lbSet[2]->setEnabled(on);
    comSet[2]->setEnabled(on);
}

void MainWindow::comSet03_Click()
{
    const int c = app().currentCategory;
    if (app().currentScreen != SettingsScreen || (c != NumbersMarathon && c != BinaryDigits))
        return;
    const int rows = comSet[3]->currentText().toInt();
    if (rows < 1)
        return;
    const bool on = 25 % rows > 0;
    lbSet[4]->setEnabled(on);
    comSet[4]->setEnabled(on);
}

void MainWindow::arrangeMentalSettings(const QDomElement &e, Handover &h)
{
    const int cat = app().currentCategory;
    const double W = width(), H = height();
    const QStringList direction = keyTexts({"SettingsCaption16", "SettingsCaption17"});

    if (cat == MentalAddition) {
        fillList(comSet[1], direction);
        showChoice(comSet[1], e.attribute(u"set01"_s));
        setCaption(lbSet[1], "SettingsCaption15");
        fillList(comSet[2], numbers({1, 2}));
        showNumber(comSet[2], e.attribute(u"set02"_s));
        setCaption(lbSet[2], "SettingsCaption6");
        fillList(comSet[3], yesNo());
        showChoice(comSet[3], e.attribute(u"set03"_s));
        setCaption(lbSet[3], "SettingsCaption28");
        fillList(comSet[4], concentrationItems());
        showNumber(comSet[4], e.attribute(u"set04"_s));
        setCaption(lbSet[4], "SettingsCaption3");

        place(lbSet[1], (W - (lbSet[1]->width() + 91 + 12)) / 2, H / 2 + 100);
        const double R = lbSet[1]->x() + lbSet[1]->width();
        for (int i = 2; i <= 4; ++i)
            place(lbSet[i], R - lbSet[i]->width(), lbSet[i - 1]->y() + lbSet[i - 1]->height() + 15);
        const int widths[5] = {0, 250, 91, 120, 91};
        for (int i = 1; i <= 4; ++i)
            placeList(comSet[i], R + 12, lbSet[i]->y() - 1, widths[i]);
        showSettingsRows(4, 4, false, lbSet[4], 60, h);
    } else if (cat == MentalMultiplication) {
        fillList(comSet[1], direction);
        showChoice(comSet[1], e.attribute(u"set01"_s));
        setCaption(lbSet[1], "SettingsCaption15");
        if (e.attribute(u"set02"_s) == QLatin1String("1"))
            optSet01->setChecked(true);
        else
            optSet02->setChecked(true);
        prepareOptionPicture(picSet01, skin::questionFormatVerticalOption);
        prepareOptionPicture(picSet02, skin::questionFormatInlineOption);
        setCaption(lbSet[2], "SettingsCaption18");
        fillList(comSet[2], yesNo());
        showChoice(comSet[2], e.attribute(u"set03"_s));
        setCaption(lbSet[3], "SettingsCaption28");
        fillList(comSet[3], concentrationItems());
        showNumber(comSet[3], e.attribute(u"set04"_s));
        setCaption(lbSet[4], "SettingsCaption3");

        place(lbSet[1], (W - (lbSet[1]->width() + 91 + 12)) / 2, H / 2 + 75);
        const double R = lbSet[1]->x() + lbSet[1]->width();
        place(lbSet[2], R - lbSet[2]->width(), lbSet[1]->y() + lbSet[1]->height() + 22);
        place(lbSet[3], R - lbSet[3]->width(), lbSet[2]->y() + 48);
        place(lbSet[4], R - lbSet[4]->width(), lbSet[3]->y() + lbSet[3]->height() + 15);
        placeList(comSet[1], R + 12, lbSet[1]->y() - 1, 250);
        placeList(comSet[2], R + 12, lbSet[3]->y() - 1, 120);
        placeList(comSet[3], R + 12, lbSet[4]->y() - 1, 91);
        optSet01->setGeometry(nearestInt(R + 12), lbSet[2]->y() + 4, 19, 19);
        optSet02->setGeometry(nearestInt(R + 132), lbSet[2]->y() + 4, 19, 19);
        picSet01->setGeometry(optSet01->x() + optSet01->width(), optSet01->y() - 6, 58, 34);
        picSet02->setGeometry(optSet02->x() + optSet02->width(), optSet02->y() - 6, 95, 34);
        showSettingsRows(4, 3, true, lbSet[4], 60, h);
    } else { // MentalSquareRoot
        fillList(comSet[1], yesNo());
        showChoice(comSet[1], e.attribute(u"set01"_s));
        setCaption(lbSet[1], "SettingsCaption28");
        fillList(comSet[2], concentrationItems());
        showNumber(comSet[2], e.attribute(u"set02"_s));
        setCaption(lbSet[2], "SettingsCaption3");

        place(lbSet[1], (W - (lbSet[1]->width() + 91 + 12)) / 2, H / 2 + 110);
        const double R = lbSet[1]->x() + lbSet[1]->width();
        place(lbSet[2], R - lbSet[2]->width(), lbSet[1]->y() + lbSet[1]->height() + 15);
        placeList(comSet[1], R + 12, lbSet[1]->y() - 1, 120);
        placeList(comSet[2], R + 12, lbSet[2]->y() - 1, 91);
        showSettingsRows(2, 2, false, lbSet[2], 60, h);
    }
}

void MainWindow::arrangeCalendarSettings(const QDomElement &e, Handover &h)
{
    const double W = width(), H = height();
    const QStringList items[8] = {
        {},
        keyTexts({"SettingsCaption33", "SettingsCaption34"}),
        weekdays(),
        weekdays(),
        yesNo(),
        keyTexts({"SettingsCaption47", "SettingsCaption48"}),
        yesNo(),
        concentrationItems(),
    };
    for (int i = 1; i <= 7; ++i) {
        fillList(comSet[i], items[i]);
        if (i < 7)
            showChoice(comSet[i], e.attribute(settingName(i)));
        else
            showNumber(comSet[i], e.attribute(u"set07"_s));
    }
    const char *keys[8] = {nullptr, "SettingsCaption32", "SettingsCaption35", "SettingsCaption36",
                           "SettingsCaption45", "SettingsCaption18", "SettingsCaption28", "SettingsCaption3"};
    for (int i = 1; i <= 7; ++i)
        setCaption(lbSet[i], keys[i]);

    place(lbSet[1], W / 2 - lbSet[1]->width(), H / 2 + 30);
    const double R = lbSet[1]->x() + lbSet[1]->width();
    for (int i = 2; i <= 7; ++i)
        place(lbSet[i], R - lbSet[i]->width(), lbSet[i - 1]->y() + lbSet[i - 1]->height() + 15);
    const int widths[8] = {0, 350, 150, 150, 100, 150, 120, 91};
    for (int i = 1; i <= 7; ++i)
        placeList(comSet[i], R + 12, lbSet[i]->y() - 1, widths[i]);

    showSettingsRows(7, 7, false, lbSet[7], 25, h);
}

void MainWindow::saveCategorySettings()
{
    const int c = app().currentCategory;
    if (c < 1 || c > 8)
        return;
    QDomElement e = settingsElement(c);
    auto text = [this](int i) { return comSet[i]->currentText(); };
    auto choice = [this](int i) { return choiceValue(comSet[i]); };
    const QString option = optSet01->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    switch (c) {
    case SpeedCards:
        e.setAttribute(u"set01"_s, text(1));
        e.setAttribute(u"set02"_s, option);
        e.setAttribute(u"set03"_s, choice(2));
        e.setAttribute(u"set04"_s, text(3));
        break;
    case NumbersMarathon:
    case BinaryDigits:
        e.setAttribute(u"set01"_s, text(1));
        e.setAttribute(u"set02"_s, choice(2));
        e.setAttribute(u"set03"_s, text(3));
        e.setAttribute(u"set04"_s, choice(4));
        e.setAttribute(u"set05"_s, choice(5));
        e.setAttribute(u"set06"_s, choice(6));
        e.setAttribute(u"set07"_s, text(7));
        e.setAttribute(u"set08"_s, text(8));
        break;
    case NamesFaces:
        e.setAttribute(u"set01"_s, choice(1));
        e.setAttribute(u"set02"_s, text(2));
        break;
    case MentalAddition:
        e.setAttribute(u"set01"_s, choice(1));
        e.setAttribute(u"set02"_s, text(2));
        e.setAttribute(u"set03"_s, choice(3));
        e.setAttribute(u"set04"_s, text(4));
        break;
    case MentalMultiplication:
        e.setAttribute(u"set01"_s, choice(1));
        e.setAttribute(u"set02"_s, option);
        e.setAttribute(u"set03"_s, choice(2));
        e.setAttribute(u"set04"_s, text(3));
        break;
    case MentalSquareRoot:
        e.setAttribute(u"set01"_s, choice(1));
        e.setAttribute(u"set02"_s, text(2));
        break;
    case CalendarDates:
        for (int i = 1; i <= 6; ++i)
            e.setAttribute(settingName(i), choice(i));
        e.setAttribute(u"set07"_s, text(7));
        break;
    }
}

void MainWindow::picSet01_Click()
{
    const int c = app().currentCategory;
    if (c == SpeedCards || c == MentalMultiplication)
        optSet01->setChecked(true);
}

void MainWindow::picSet02_Click()
{
    const int c = app().currentCategory;
    if (c == SpeedCards || c == MentalMultiplication)
        optSet02->setChecked(true);
}

void MainWindow::arrangeIntroduction(Handover &h)
{
    // The Names and Faces introduction: a framed text table explaining the small
    // built-in database, with a link row to a practice site, and CONTINUE.
    CellGrid *g = gAciklama;
    const double W = width(), H = height();
    g->setBackColorBkg(g->backColor());
    g->setSheetBorder(g->backColor());
    g->setCols(3);
    g->setRows(12);
    g->setFontSize(13);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(r, c, QString());
    // Clear what an earlier visit set; every look is set again below.
    g->setCell(CellGrid::CellBackColor, 0, 0, 11, 2, QVariant());
    g->setCell(CellGrid::CellForeColor, 0, 0, 11, 2, QVariant());
    g->setCell(CellGrid::CellFontSize, 0, 0, 11, 2, QVariant());
    g->setCell(CellGrid::CellFontBold, 0, 0, 11, 2, false);
    g->setCell(CellGrid::CellFontUnderline, 0, 0, 11, 2, false);
    g->setCell(CellGrid::CellAlignment, 0, 0, 11, 2, QVariant());

    const char *keys[] = {"Aciklama3", "Aciklama4", "Aciklama5", "Aciklama6", "Aciklama7", "Aciklama8"};
    for (int i = 0; i < 6; ++i)
        g->setTextMatrix(1 + i, 1, getLanguageText(QString::fromLatin1(keys[i])));
    g->setTextMatrix(8, 1, fixed::practiceUrl);
    g->setTextMatrix(9, 1, getLanguageText(QStringLiteral("Aciklama10")));
    g->setTextMatrix(10, 1, getLanguageText(QStringLiteral("Aciklama11")));

    g->setCell(CellGrid::CellFontSize, 1, 1, QVariant(14));
    g->setCell(CellGrid::CellFontBold, 1, 1, true);
    g->setCell(CellGrid::CellForeColor, 1, 1, bgr(0x000000FF));
    g->setCell(CellGrid::CellBackColor, 1, 1, bgr(0x00EEBC97));
    g->setCell(CellGrid::CellAlignment, 1, 1, CellGrid::AlignCenterCenter);
    g->setCell(CellGrid::CellForeColor, 8, 1, bgr(0x00FF0000));
    g->setCell(CellGrid::CellFontUnderline, 8, 1, true);
    g->setCell(CellGrid::CellBackColor, 8, 1, bgr(0x00C0FFFF));
    g->setCell(CellGrid::CellForeColor, 9, 1, bgr(0x00800000));
    g->setCell(CellGrid::CellBackColor, 9, 1, bgr(0x0000FFFF));
    g->setCell(CellGrid::CellFontSize, 10, 1, QVariant(8));
    g->setCell(CellGrid::CellBackColor, 10, 1, bgr(0x0000F2F2));
    g->setCell(CellGrid::CellAlignment, 8, 1, 10, 1, CellGrid::AlignCenterCenter);

    g->select(8, 1, 10, 1);
    g->cellBorder(Qt::black, 2, 2, 2, 2, 0, 0);
    g->setColWidth(0, 120);
    g->setColWidth(1, 11730);
    g->setColWidth(2, 120);
    g->setAutoSizeMode(1);
    g->autoSize(1, 1, 90);
    g->setRowHeight(0, 120);
    g->setRowHeight(7, 120);
    g->setRowHeight(g->rows() - 1, 120);

    int sum = 0;
    for (int r = 0; r < g->rows(); ++r)
        sum += g->rowHeight(r);
    const double hPx = (30 + sum) / 15.0;
    g->setHeight(hPx);
    const double hRead = g->height();
    const int t = nearestInt((H - (hRead + 20 + 20 + 50 + 25)) / 2);
    g->moveTo((W - 800) / 2, t + 24, 800, hRead);
    g->show();

    btnControl01Caption = getLanguageText(QStringLiteral("ButtonCaption9"));
    btnControl01->show();
    h.buttonsTop = nearestInt(g->y() + g->height() + 30);
    h.showButtons = true;
}

} // namespace tav
