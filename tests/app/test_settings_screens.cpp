// The main window's own screens: the settings screens of all eight
// categories, the command buttons, the concentration countdown, the Names and
// Faces introduction and the help.

#include "TestSupport.h"

#include "categories/calendar/model/CalendarModel.h"
#include "categories/digits/model/DigitModel.h"
#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/model/SquareRootModel.h"
#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "core/Documents.h"
#include "app/AllSettings.h"
#include "app/CategoryButtons.h"
#include "app/Help.h"
#include "app/LinkLabel.h"
#include "kit/MessageBoxes.h"
#include "kit/CellGrid.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QTemporaryDir>

using namespace tav;
using namespace Qt::StringLiterals;
using namespace tav::test;

namespace {
// Chooses an item of a settings list as the user would (raising its change).
void choose(QComboBox *c, const QString &text)
{
    // findText gives -1 when no item has this text; the check then records a failure naming the
    // text and returns from this helper before anything is chosen.
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    // setCurrentIndex from code does not raise activated, which Qt sends only for a user's choice,
    // so the signal is raised by hand to run the window's handlers as a real choice would.
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Where a category's settings screen put its rows and buttons.
struct SettingsPlaces {
    // Filled in a fixed order: for each row 1 to 8 its caption and then its list, then both
    // options and both pictures. Hidden controls are left out, so the index of a rectangle names
    // the same control only between screens that show the same controls.
    QList<QRect> rows; // every row control shown: captions, lists, options, pictures
    // Always the three command buttons in the order btnControl01, 02, 03, hidden or not.
    QList<QRect> buttons;
    // Top of the first caption; the other tops are compared as distances from it.
    int firstTop = 0;
};

// Opens a category's settings screen from the start screen, records where its visible controls
// stand, and clicks BACK again. The fixture is left on the start screen, so one fixture can call
// this for each category in turn.
SettingsPlaces openSettings(ProgramFixture &f, int category)
{
    f.clickCategory(category);
    MainWindow *m = f.main();
    // Names and Faces opens on its introduction page first. There the first button is CONTINUE and
    // leads on to the settings screen.
    if (category == NamesFaces)
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CONTINUE
    SettingsPlaces p;
    // isHidden is true only for a control the screen hid itself, so the result does not depend on
    // whether the window is shown.
    for (int i = 1; i <= 8; ++i)
        for (QWidget *w :
             {control<QWidget>(m, settingsRowName("lbSet", i)), control<QWidget>(m, settingsRowName("comSet", i))})
            if (!w->isHidden())
                p.rows << w->geometry();
    // Options and pictures come after all eight rows, so rows keep the same indexes whether or not
    // a screen has options.
    for (QWidget *w : {control<QWidget>(m, "optSet01"), control<QWidget>(m, "optSet02"),
                       control<QWidget>(m, "picSet01"), control<QWidget>(m, "picSet02")})
        if (!w->isHidden())
            p.rows << w->geometry();
    // Buttons are taken whether shown or not, so both screen sizes give exactly three.
    for (SkinButton *b : {control<SkinButton>(m, "btnControl01"), control<SkinButton>(m, "btnControl02"),
                          control<SkinButton>(m, "btnControl03")})
        p.buttons << b->geometry();
    p.firstTop = control<AutoLabel>(m, "lbSet01")->y();
    // On a settings screen the first button is BACK, which returns to the start screen.
    ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // BACK
    return p;
}
} // namespace

// The same main window's controls (lbSet, comSet, optSet, picSet, btnControl) serve every
// category's screen and are found by name, so a screen inherits whatever state the last screen
// left unless the window resets it.
class TestSettingsScreens : public QObject {
    Q_OBJECT
private slots:
    // After a fresh start, Speed Cards shows its start-up values: rows 50 apart from 475, captions
    // ending at x 639 (right() + 1 is 640) and lists starting 12 further right, at 652. The
    // picture stands at 652 + 19 = 671 and 525 + 4 - 12 = 517.
    void speedCardsDefaultsAndLayout()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(SpeedCards);
        MainWindow *m = f.main();
        QCOMPARE(control<QComboBox>(m, "comSet01")->currentText(), QStringLiteral("1"));
        QVERIFY(control<QRadioButton>(m, "optSet01")->isChecked());
        QCOMPARE(control<QComboBox>(m, "comSet02")->currentText(), QStringLiteral("Yes"));
        QCOMPARE(control<QComboBox>(m, "comSet03")->currentText(), QStringLiteral("60"));
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->y(), 475);
        QCOMPARE(control<AutoLabel>(m, "lbSet02")->y(), 525);
        QCOMPARE(control<AutoLabel>(m, "lbSet03")->y(), 575);
        // The fourth row is included because the button bar below is placed from its top.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(control<AutoLabel>(m, settingsRowName("lbSet", i))->geometry().right() + 1, 640);
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->text(), QStringLiteral("Number of cards shown at each time :"));
        QCOMPARE(control<QComboBox>(m, "comSet01")->x(), 652);
        QCOMPARE(control<PictureBox>(m, "picSet01")->geometry(), QRect(652 + 19, 525 + 4 - 12, 133, 45));
        // Only the picture's top-left 133 x 45 is compared, so a larger picture image still
        // matches the skin region.
        QCOMPARE(control<PictureBox>(m, "picSet01")->persistentImage().copy(0, 0, 133, 45),
                 pictures::skinSheet().copy(skin::cardLettersRdvOption));
        // The button bar: BACK, INSTRUCTIONS, START, 60 below the fourth row's top.
        QCOMPARE(control<SkinButton>(m, "btnControl01")->geometry(),
                 QRect(300, control<AutoLabel>(m, "lbSet04")->y() + 60, 180, 50));
        // The middle button on screen is the third control. From left to right: 300 + 180 = 480
        // and 60 to 540, then 540 + 200 = 740 and 60 to 800, so the gaps are equal.
        QCOMPARE(control<SkinButton>(m, "btnControl03")->geometry(),
                 QRect(540, control<AutoLabel>(m, "lbSet04")->y() + 60, 200, 50));
        QCOMPARE(control<SkinButton>(m, "btnControl02")->geometry(),
                 QRect(800, control<AutoLabel>(m, "lbSet04")->y() + 60, 180, 50));
        QCOMPARE(control<SkinButton>(m, "btnControl03")->caption(), QStringLiteral("INSTRUCTIONS"));
        // The preview of the category.
        const QPoint cell = skin::previewCell(SpeedCards);
        // The preview is centred on the 1280-wide window: (1280 - 400) / 2 = 440, from y 100 to
        // 399.
        QCOMPARE(m->persistentImage().copy(440, 100, 400, 300),
                 pictures::previewSheet().copy(cell.x(), cell.y(), 400, 300));
    }

    // A click on an option's picture selects that option. The choice is stored by START and
    // survives the trip to the countdown and back.
    void optionPictureClickSelectsItsOption()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(SpeedCards);
        MainWindow *m = f.main();
        // Selecting option 2 clears option 1, as radio buttons of one group do.
        ProgramFixture::click(control<PictureBox>(m, "picSet02"));
        QVERIFY(control<QRadioButton>(m, "optSet02")->isChecked());
        QVERIFY(!control<QRadioButton>(m, "optSet01")->isChecked());
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02")); // START
        // Choosing the second option stores "2" in setting 2.
        QCOMPARE(setting(SpeedCards, 2), QStringLiteral("2"));
        // On the countdown screen the first button is CANCEL, which goes back to the settings
        // screen.
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CANCEL
        QVERIFY(control<QRadioButton>(m, "optSet02")->isChecked());
        // On a screen without option pictures a click selects nothing.
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // BACK
        // Mental Additions has no option pictures, so the handler is called directly and must
        // leave the checked option as it is.
        f.clickCategory(MentalAddition);
        control<QRadioButton>(m, "optSet01")->setChecked(true);
        m->picSet02_Click();
        QVERIFY(control<QRadioButton>(m, "optSet01")->isChecked());
    }

    // On Numbers Marathon, rows 2 and 4 depend on other rows. With the values tried, row 2 is
    // enabled for 3 in row 1 but not for the start-up value, 4 or 5. Row 4 is enabled once row 3
    // is 2.
    void digitDependentRows()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(NumbersMarathon);
        MainWindow *m = f.main();
        QVERIFY(!control<QComboBox>(m, "comSet02")->isEnabled());
        QVERIFY(!control<AutoLabel>(m, "lbSet02")->isEnabled());
        QVERIFY(!control<QComboBox>(m, "comSet04")->isEnabled());
        choose(control<QComboBox>(m, "comSet01"), "3");
        QVERIFY(control<QComboBox>(m, "comSet02")->isEnabled());
        QVERIFY(control<AutoLabel>(m, "lbSet02")->isEnabled());
        choose(control<QComboBox>(m, "comSet01"), "4");
        QVERIFY(!control<QComboBox>(m, "comSet02")->isEnabled());
        choose(control<QComboBox>(m, "comSet03"), "2");
        QVERIFY(control<QComboBox>(m, "comSet04")->isEnabled());
        // Rows stack from 405: each caption's top is the previous caption's top plus its height
        // plus 15, so a taller caption pushes every row below it down.
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->y(), 405);
        for (int i = 2; i <= 8; ++i)
            QCOMPARE(control<AutoLabel>(m, settingsRowName("lbSet", i))->y(),
                     control<AutoLabel>(m, settingsRowName("lbSet", i - 1))->y()
                         + control<AutoLabel>(m, settingsRowName("lbSet", i - 1))->height() + 15);
        // A disabled row's value is stored like any other.
        choose(control<QComboBox>(m, "comSet01"), "5");
        // Row 2 is disabled here yet still holds "1", and START stores that value.
        QVERIFY(!control<QComboBox>(m, "comSet02")->isEnabled());
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        QCOMPARE(setting(NumbersMarathon, 1), QStringLiteral("5"));
        QCOMPARE(setting(NumbersMarathon, 2), QStringLiteral("1"));
        // CANCEL leaves the countdown and BACK leaves the settings screen, in that order.
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CANCEL
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // BACK
        // Leaving with a disabled row leaves rows 1 to 7 enabled elsewhere.
        f.clickCategory(CalendarDates);
        // The lists are shared between screens. Calendar Dates uses seven rows, and none may stay
        // disabled from the digit screen.
        for (int i = 1; i <= 7; ++i)
            QVERIFY(control<QComboBox>(m, settingsRowName("comSet", i))->isEnabled());
    }

    // Element 0 is unused so that the column count indexes the array directly. With this array,
    // row 2 is enabled for 5, 8, 9, 10 and 12 columns only.
    void binaryDependentRows_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("row2");
        const bool expected[13] = {false, false, false, false, true, false, false, true, true, true, false, true, true};
        for (int c = 1; c <= 12; ++c)
            QTest::addRow("%d columns", c) << c << expected[c];
    }
    // Binary Digits starts at 3 columns and offers 12 counts, so every data row can be chosen. Row
    // 7 has four items.
    void binaryDependentRows()
    {
        QFETCH(int, columns);
        QFETCH(bool, row2);
        ProgramFixture f;
        f.start();
        f.clickCategory(BinaryDigits);
        MainWindow *m = f.main();
        QCOMPARE(control<QComboBox>(m, "comSet01")->currentText(), QStringLiteral("3"));
        QCOMPARE(control<QComboBox>(m, "comSet01")->count(), 12);
        QCOMPARE(control<QComboBox>(m, "comSet07")->count(), 4); // no "60"
        choose(control<QComboBox>(m, "comSet01"), QString::number(columns));
        QCOMPARE(control<QComboBox>(m, "comSet02")->isEnabled(), row2);
    }

    // Language index 1 is the second language, German. comLanguage_Click is called by hand because
    // setting the index from code does not run it.
    void germanDigitScreenWidensRowTwo()
    {
        ProgramFixture f;
        f.start();
        control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(1);
        f.main()->comLanguage_Click();
        f.clickCategory(NumbersMarathon);
        MainWindow *m = f.main();
        // German widens row 2's list to 570. Every list must still end left of x 1255, at least 25
        // pixels inside the 1280 window.
        QCOMPARE(control<QComboBox>(m, "comSet02")->width(), 570);
        for (int i = 1; i <= 8; ++i)
            QVERIFY(control<QComboBox>(m, settingsRowName("comSet", i))->geometry().right() < 1280 - 25);
    }

    // Every settings screen on the full-size window and on the smallest screen
    // the program runs on, in every language: no row reaches into the preview
    // picture above the rows, and rows and buttons lie inside the window. The first row stands
    // at its usual place unless it would cross the preview (the digit screens
    // 768 high), when it starts 5 pixels below the picture instead; the other
    // rows and the buttons keep their distances from it.
    void rowsClearThePreview_data()
    {
        // The language list holds languages 1 to 5 at indexes 0 to 4.
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 5; ++language)
            QTest::addRow("language %d", language) << language;
    }
    // Each language runs the wide screen and then the narrow one, each in a fresh fixture.
    void rowsClearThePreview()
    {
        QFETCH(int, language);
        struct Expected {
            int category;
            int wideTop;   // 1280 x 800
            int narrowTop; // 1024 x 768
        };
        // The digit screens start at 405 on both sizes, 5 below the preview's bottom at 400. Every
        // other screen starts 16 higher on the 768-high window, half of the 32 it lacks, e.g. 475
        // to 459.
        const Expected expected[] = {
            {SpeedCards, 475, 459},       {NumbersMarathon, 405, 405},      {BinaryDigits, 405, 405},
            {NamesFaces, 510, 494},       {MentalAddition, 500, 484},       {MentalMultiplication, 475, 459},
            {MentalSquareRoot, 510, 494}, {CalendarDates, 430, 414},
        };
        // Filled during the 1280 x 800 pass, which the loop runs first, and read during the 1024 x
        // 768 pass.
        QMap<int, SettingsPlaces> wide;
        for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
            ProgramFixture f;
            f.start(screen);
            QCOMPARE(f.main()->size(), screen);
            // The language is set once per fixture, before any category is opened.
            control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(language - 1);
            f.main()->comLanguage_Click();
            const QRect window(QPoint(0, 0), screen);
            // The preview is centred in any window width: x 440 on 1280 and (1024 - 400) / 2 = 312
            // on 1024.
            const QRect preview((screen.width() - 400) / 2, 100, 400, 300);
            const bool isWide = screen.height() == 800;
            // All eight categories run on one fixture, because openSettings leaves it on the start
            // screen each time.
            for (const Expected &x : expected) {
                const SettingsPlaces p = openSettings(f, x.category);
                const QString where = QStringLiteral("category %1 at %2 x %3")
                                          .arg(x.category)
                                          .arg(screen.width())
                                          .arg(screen.height());
                // Without any rows, the checks below would pass without checking anything.
                QVERIFY2(!p.rows.isEmpty(), qPrintable(where));
                for (const QRect &r : p.rows) {
                    QVERIFY2(!r.intersects(preview), qPrintable(where));
                    // Inside the window, even the longest caption (German on
                    // a window 1024 wide).
                    QVERIFY2(window.contains(r), qPrintable(where));
                }
                for (const QRect &b : p.buttons)
                    QVERIFY2(window.contains(b), qPrintable(where));
                // The first row must stand exactly at the table's place for this window height.
                QCOMPARE(p.firstTop, isWide ? x.wideTop : x.narrowTop);
                if (isWide) {
                    wide[x.category] = p;
                    continue;
                }
                const SettingsPlaces &w = wide[x.category];
                // The same controls must be shown at both sizes; otherwise the index comparisons
                // below would pair different controls.
                QCOMPARE(p.rows.size(), w.rows.size());
                // Distances from the first row are kept. For Speed Cards, row two's top is 525 -
                // 475 = 50 below the first on the wide screen, so it must be at 459 + 50 = 509 on
                // the narrow one.
                for (int i = 0; i < p.rows.size(); ++i)
                    QCOMPARE(p.rows[i].y() - p.firstTop, w.rows[i].y() - w.firstTop);
                for (int i = 0; i < p.buttons.size(); ++i)
                    QCOMPARE(p.buttons[i].y() - p.firstTop, w.buttons[i].y() - w.firstTop);
            }
        }
    }

    // The four Mental Additions rows are stored by START, and their value gives the countdown's
    // length. CANCEL keeps the choices on screen, but BACK drops any change not yet stored.
    void additionsStartStoresAndCountsDown()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(MentalAddition);
        MainWindow *m = f.main();
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->y(), 500);
        choose(control<QComboBox>(m, "comSet01"), "left to right");
        choose(control<QComboBox>(m, "comSet02"), "2");
        choose(control<QComboBox>(m, "comSet03"), "No");
        choose(control<QComboBox>(m, "comSet04"), "30");
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        // What is stored is not the item text: "left to right", "2" and "No" are all stored as
        // "2".
        QCOMPARE(setting(MentalAddition, 1), QStringLiteral("2"));
        QCOMPARE(setting(MentalAddition, 2), QStringLiteral("2"));
        QCOMPARE(setting(MentalAddition, 3), QStringLiteral("2"));
        QCOMPARE(setting(MentalAddition, 4), QStringLiteral("30"));
        // Row 4's 30 becomes the countdown's length, shown as "30".
        QCOMPARE(m->concentrationSeconds(), 30.0);
        QCOMPARE(m->countdownShown(), QStringLiteral("30"));
        QCOMPARE(control<SkinButton>(m, "btnControl01")->caption(), QStringLiteral("CANCEL"));
        // CANCEL alone is centred on the countdown: 550 + 180 / 2 = 640, the middle of 1280.
        QCOMPARE(control<SkinButton>(m, "btnControl01")->geometry(), QRect(550, 600, 180, 50));
        QVERIFY(control<SkinButton>(m, "btnControl02")->isHidden());
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CANCEL
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        // Cancelling stops the countdown timer, so no stage can open later.
        QVERIFY(!control<QTimer>(m, "trmSure")->isActive());
        QCOMPARE(control<QComboBox>(m, "comSet01")->currentText(), QStringLiteral("left to right"));
        QCOMPARE(control<QComboBox>(m, "comSet02")->currentText(), QStringLiteral("2"));
        QCOMPARE(control<QComboBox>(m, "comSet03")->currentText(), QStringLiteral("No"));
        QCOMPARE(control<QComboBox>(m, "comSet04")->currentText(), QStringLiteral("30"));
        // BACK discards what was chosen.
        choose(control<QComboBox>(m, "comSet04"), "5");
        // BACK drops the unstored 5. Reopening the screen shows the stored 30, and the stored
        // value is unchanged.
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01"));
        f.clickCategory(MentalAddition);
        QCOMPARE(control<QComboBox>(m, "comSet04")->currentText(), QStringLiteral("30"));
        QCOMPARE(setting(MentalAddition, 4), QStringLiteral("30"));
    }

    // The two screens with options and pictures: Mental Multiplications puts 48 between rows 2 and
    // 3 to make room for the options, and Mental Square Roots uses narrower lists.
    void mentalLayouts()
    {
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        f.clickCategory(MentalMultiplication);
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->y(), 475);
        QCOMPARE(control<AutoLabel>(m, "lbSet03")->y(), control<AutoLabel>(m, "lbSet02")->y() + 48);
        // Each option sits 4 below its caption's top, and each picture 19 right of its option.
        QCOMPARE(control<QRadioButton>(m, "optSet01")->y(), control<AutoLabel>(m, "lbSet02")->y() + 4);
        QCOMPARE(control<PictureBox>(m, "picSet01")->size(), QSize(58, 34));
        QCOMPARE(control<PictureBox>(m, "picSet02")->x(), control<QRadioButton>(m, "optSet02")->x() + 19);
        // BACK returns to the start screen before the next category is chosen.
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01"));
        f.clickCategory(MentalSquareRoot);
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->y(), 510);
        QCOMPARE(control<QComboBox>(m, "comSet01")->width(), 120);
        QCOMPARE(control<QComboBox>(m, "comSet02")->width(), 91);
    }

    // Each category names its settings rows once, for its table and for the
    // reader of its settings: a named row is the row its screen shows with
    // that row's caption, and every row shown has a name.
    void namedRowsAreTheRowsShown_data()
    {
        // Each data row pairs the category's named row numbers with the caption keys of the same
        // rows, in the same order.
        QTest::addColumn<int>("category");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("captions"); // the caption key of each named row
        // Every category's timer and concentration rows share these two caption keys.
        const QString timer = u"SettingsCaption28"_s, concentration = u"SettingsCaption3"_s;
        {
            namespace rows = speedcards::rows;
            QTest::newRow("Speed Cards")
                << int(SpeedCards)
                << QList<int>{rows::CardsPerView, rows::SymbolSystem, rows::Timer, rows::Concentration}
                << QStringList{u"SettingsCaption1"_s, u"SettingsCaption2"_s, timer, concentration};
        }
        {
            namespace rows = digits::rows;
            // Numbers Marathon and Binary Digits use the same row names and captions.
            const QList<int> named = {rows::GroupColumns,    rows::GroupEndsInRow, rows::GroupRows,
                                      rows::GroupEndsInPage, rows::BandNumbers,    rows::Timer,
                                      rows::MemorizationMinutes, rows::Concentration};
            const QStringList captions = {u"SettingsCaption6"_s,  u"SettingsCaption8"_s,  u"SettingsCaption7"_s,
                                          u"SettingsCaption12"_s, u"SettingsCaption29"_s, timer,
                                          u"SettingsCaption11"_s, concentration};
            QTest::newRow("Numbers Marathon") << int(NumbersMarathon) << named << captions;
            QTest::newRow("Binary Digits") << int(BinaryDigits) << named << captions;
        }
        QTest::newRow("Names and Faces") << int(NamesFaces)
                                         << QList<int>{namesfaces::rows::Timer, namesfaces::rows::Concentration}
                                         << QStringList{timer, concentration};
        {
            namespace rows = mental::additionRows;
            QTest::newRow("Mental Additions")
                << int(MentalAddition)
                << QList<int>{rows::Direction, rows::HighlightedColumns, rows::Timer, rows::Concentration}
                << QStringList{u"SettingsCaption15"_s, u"SettingsCaption6"_s, timer, concentration};
        }
        {
            namespace rows = mental::multiplicationRows;
            QTest::newRow("Mental Multiplications")
                << int(MentalMultiplication)
                << QList<int>{rows::Direction, rows::QuestionFormat, rows::Timer, rows::Concentration}
                << QStringList{u"SettingsCaption15"_s, u"SettingsCaption18"_s, timer, concentration};
        }
        QTest::newRow("Mental Square Roots")
            << int(MentalSquareRoot)
            << QList<int>{mental::squareRootRows::Timer, mental::squareRootRows::Concentration}
            << QStringList{timer, concentration};
        {
            namespace rows = calendar::rows;
            QTest::newRow("Calendar Dates")
                << int(CalendarDates)
                << QList<int>{rows::DayAbbreviations, rows::LeftmostDay, rows::KeyZeroDay, rows::HighlightWholeRow,
                              rows::QuestionFormat, rows::Timer, rows::Concentration}
                << QStringList{u"SettingsCaption32"_s, u"SettingsCaption35"_s, u"SettingsCaption36"_s,
                               u"SettingsCaption45"_s, u"SettingsCaption18"_s, timer, concentration};
        }
    }
    // Each named row's caption is the language text of its key followed by " :". The number of
    // captions shown must equal the number of names, so no shown row is left unnamed.
    void namedRowsAreTheRowsShown()
    {
        QFETCH(int, category);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, captions);
        ProgramFixture f;
        f.start();
        f.clickCategory(category);
        MainWindow *m = f.main();
        if (category == NamesFaces)
            ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CONTINUE
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        // The row number from the category's names gives the control's name, so a name that points
        // at the wrong row shows the wrong caption.
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(control<AutoLabel>(m, settingsRowName("lbSet", rows.at(i)))->text(),
                     getLanguageText(captions.at(i)) + u" :"_s);
        // Only captions are counted; a row's caption and list are shown together (checked
        // elsewhere).
        int shown = 0;
        for (int i = 1; i <= 8; ++i)
            shown += !control<AutoLabel>(m, settingsRowName("lbSet", i))->isHidden();
        QCOMPARE(shown, int(rows.size()));
    }

    // The timer row chosen on each category's screen is the one its stage
    // windows read.
    void timerRowReachesTheStages()
    {
        // The row number is the category's own name for its timer row, and timerShown reads the
        // stored value through that category's own settings reader.
        struct Case {
            int category;
            int row;
            std::function<bool()> timerShown;
        };
        // The readers are called only after START has stored the settings, and once before the
        // change to see the start-up value.
        const Case cases[] = {
            {SpeedCards, speedcards::rows::Timer, [] { return speedcards::readSettings().timerShown; }},
            {NumbersMarathon, digits::rows::Timer,
             [] { return digits::readSettings(digits::numbersMarathonSpec).timerShown; }},
            {BinaryDigits, digits::rows::Timer,
             [] { return digits::readSettings(digits::binaryDigitsSpec).timerShown; }},
            {NamesFaces, namesfaces::rows::Timer, [] { return namesfaces::timerShownSetting(); }},
            {MentalAddition, mental::additionRows::Timer, [] { return mental::readAdditionSettings().timerShown; }},
            {MentalMultiplication, mental::multiplicationRows::Timer,
             [] { return mental::readMultiplicationSettings().timerShown; }},
            {MentalSquareRoot, mental::squareRootRows::Timer,
             [] { return mental::readSquareRootSettings().timerShown; }},
            {CalendarDates, calendar::rows::Timer, [] { return calendar::readSettings().timerShown; }},
        };
        // One fixture serves all eight categories; CANCEL and BACK return it to the start screen
        // after each one.
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        for (const Case &c : cases) {
            const QByteArray name = QByteArray::number(c.category);
            f.clickCategory(c.category);
            if (c.category == NamesFaces)
                ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CONTINUE
            // The timer is shown by default in every category.
            QVERIFY2(c.timerShown(), name);
            // The list is found through the category's settings table rather than by a fixed
            // control name, so the table's row and the row the readers use must be the same.
            choose(m->settingsList(settingsTableOf(c.category)->listOfRow(c.row)), u"No"_s);
            // START stores "No", and the stage's reader must now see the timer hidden.
            ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02")); // START
            QVERIFY2(!c.timerShown(), name);
            ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CANCEL
            ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // BACK
            // Category 0 means no category is chosen, which the next clickCategory relies on.
            QCOMPARE(app().currentCategory, 0);
        }
    }

    // Calendar Dates stands at 430, lined up like Speed Cards. A chosen day is stored as a number,
    // not as its text: TUESDAY stores "2". The concentration row's 45 becomes the countdown.
    void calendarStoresPositions()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(CalendarDates);
        MainWindow *m = f.main();
        QCOMPARE(control<AutoLabel>(m, "lbSet01")->y(), 430);
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(control<AutoLabel>(m, settingsRowName("lbSet", i))->geometry().right() + 1, 640);
            QCOMPARE(control<QComboBox>(m, settingsRowName("comSet", i))->x(), 652);
        }
        QCOMPARE(control<QComboBox>(m, "comSet02")->currentText(), QStringLiteral("MONDAY"));
        QCOMPARE(control<QComboBox>(m, "comSet05")->currentText(), QStringLiteral("18-05-1972"));
        choose(control<QComboBox>(m, "comSet02"), "TUESDAY");
        choose(control<QComboBox>(m, "comSet07"), "45");
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        QCOMPARE(setting(CalendarDates, 2), QStringLiteral("2"));
        QCOMPARE(setting(CalendarDates, 7), QStringLiteral("45"));
        QCOMPARE(m->concentrationSeconds(), 45.0);
        // Calendar Dates has seven rows, so no eighth value is written.
        QVERIFY(!settingsElement(CalendarDates).hasAttribute("set08"));
    }

    // The Speed Cards countdown from 60, traced on the fixture's clock. Halves round to even: 3.5
    // left shows "04", 2.5 left shows "02", and 0.4 left shows "00" while the countdown still
    // runs.
    void countdownTexts()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(SpeedCards);
        MainWindow *m = f.main();
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        QVERIFY(control<QTimer>(m, "trmSure")->isActive());
        f.advance(0.01);
        QCOMPARE(m->countdownShown(), QStringLiteral("60"));
        // 0.01 + 56.49 = 56.5 seconds have passed, so 3.5 are left.
        f.advance(60 - 0.01 - 3.5); // 3.5 left
        QCOMPARE(m->countdownShown(), QStringLiteral("04"));
        f.advance(1.0); // 2.5 left
        QCOMPARE(m->countdownShown(), QStringLiteral("02"));
        f.advance(2.1); // 0.4 left
        QCOMPARE(m->countdownShown(), QStringLiteral("00"));
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        QVERIFY(!f.stage());
        // At exactly 60 seconds the timer stops. Speed Cards goes to its memorization screen, and
        // the countdown picture and CANCEL are hidden.
        f.advance(0.4); // zero: the stage opens by itself
        QCOMPARE(m->countdownShown(), QStringLiteral("00"));
        QVERIFY(!control<QTimer>(m, "trmSure")->isActive());
        QCOMPARE(app().currentScreen, int(MemorizationScreen));
        QVERIFY(f.stage());
        QVERIFY(control<PictureBox>(m, "picCountdown")->isHidden());
        QVERIFY(control<SkinButton>(m, "btnControl01")->isHidden());
    }

    // The event filter sees every paint of the main window. Only the first paint on the countdown
    // screen is noted, and it records whether the category's element existed then.
    void countdownPreparesTheQuestionElement()
    {
        // The empty question element of the category is built while the
        // countdown runs, not by the first stage window, and only after the
        // countdown has been painted, so START shows it at once.
        ProgramFixture f;
        f.start();
        f.clickCategory(NumbersMarathon);
        // True when the question document's root has an element for the category.
        const auto built = [](int category) {
            const QDomElement root = app().questionDoc.firstChildElement(QStringLiteral("Tavrelon"));
            return !root.firstChildElement(categoryElementName(category)).isNull();
        };
        struct PaintWatch : QObject {
            std::function<bool()> builtNow;
            int paints = 0; // of the countdown screen
            bool builtAtFirstPaint = false;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // Only the first countdown paint counts, because paints++ == 0 holds once.
                if (e->type() == QEvent::Paint && app().currentScreen == CountdownScreen && paints++ == 0)
                    builtAtFirstPaint = builtNow();
                // Returning false lets every event go on to the window, so watching does not
                // change what is painted.
                return false;
            }
        } watch;
        watch.builtNow = [&] { return built(NumbersMarathon); };
        // Installed before START so that the first countdown paint is not missed.
        f.main()->installEventFilter(&watch);
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02"));
        // Runs the waiting events: the countdown's paint and the building that comes after it.
        f.settle();
        f.main()->removeEventFilter(&watch);
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        QVERIFY(!f.stage());
        QVERIFY(watch.paints > 0);
        QVERIFY(!watch.builtAtFirstPaint);
        QVERIFY(built(NumbersMarathon));
        // Only the chosen category's element is built.
        QVERIFY(!built(BinaryDigits));
    }

    // The 60-second countdown is stepped by a fixed time of 0.0917 s. The step does not divide a
    // second, so the wakes land at many points within each second. At each wake the clock is set,
    // the timer handler is called by hand, and the next wake is checked.
    void countdownWakesOnlyWhenItsDigitsCanChange()
    {
        // The countdown sleeps until its digits can change or it ends, and is
        // never more than 10 ms late for either.
        ProgramFixture f;
        f.start();
        f.clickCategory(SpeedCards);
        MainWindow *m = f.main();
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        const double start = m->concentrationStart();
        const double total = m->concentrationSeconds();
        // The face expected at time t. Halves round to even here too, and anything at or below
        // zero shows "00".
        const auto shown = [total](double t) {
            const double left = round2(total - t);
            return left <= 0 ? QStringLiteral("00") : twoDigits(nearestInt(left));
        };
        int wakes = 0;
        // (60 - 0.01 - 0.003) / 0.0917 gives about 654 wakes, so more than 600 are expected.
        for (double t = 0.003; t < total - 0.01; t += 0.0917) {
            f.clock.set(start + t);
            m->trmSure_Timer();
            QVERIFY(control<QTimer>(m, "trmSure")->isActive());
            QCOMPARE(m->countdownShown(), shown(t));
            // The moment just over 10 ms before the next wake. If the face or the end had come
            // before it, the timer would wake more than 10 ms late.
            const double justBefore = t + control<QTimer>(m, "trmSure")->interval() / 1000.0 - 0.0101;
            QVERIFY2(round2(total - justBefore) > 0, qPrintable(QStringLiteral("end missed at %1").arg(t)));
            QVERIFY2(shown(justBefore) == shown(t), qPrintable(QStringLiteral("change missed at %1").arg(t)));
            ++wakes;
        }
        QVERIFY(wakes > 600);
    }

    // Mental Square Roots counts down from 60. CANCEL stops it, so 100 more seconds open no stage.
    // A new START counts down from 60 again, not from the 40 it had reached.
    void countdownCancelAndRestart()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(MentalSquareRoot);
        MainWindow *m = f.main();
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        f.advance(20);
        QCOMPARE(m->countdownShown(), QStringLiteral("40"));
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CANCEL
        QVERIFY(!control<QTimer>(m, "trmSure")->isActive());
        f.advance(100);
        QVERIFY(!f.stage());
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        f.advance(0.01);
        QCOMPARE(m->countdownShown(), QStringLiteral("60"));
        f.advance(60);
        // At zero Mental Square Roots goes to its recall screen.
        QCOMPARE(app().currentScreen, int(RecallScreen)); // categories 5 to 8 go to their competition
        QVERIFY(f.stage());
    }

    // Each language has its own help file. The category picks the anchor 100 + category, e.g. 108
    // for calendar.
    void instructionsOpenTheCategorysHelp_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("file");
        QTest::newRow("English speed cards") << 1 << 1 << "Tavrelon_en.html";
        QTest::newRow("English calendar") << 1 << 8 << "Tavrelon_en.html";
        QTest::newRow("German square roots") << 2 << 7 << "Tavrelon_gr.html";
        QTest::newRow("Spanish binary") << 3 << 3 << "Tavrelon_sp.html";
        QTest::newRow("French names") << 4 << 4 << "Tavrelon_fr.html";
        QTest::newRow("Turkish additions") << 5 << 5 << "Tavrelon_tr.html";
    }
    void instructionsOpenTheCategorysHelp()
    {
        QFETCH(int, language);
        QFETCH(int, category);
        QFETCH(QString, file);
        ProgramFixture f;
        f.start();
        // The list's index is the language number minus one.
        control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(language - 1);
        f.main()->comLanguage_Click();
        f.clickCategory(category);
        if (category == NamesFaces)
            ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl01"));
        // The third button is INSTRUCTIONS on a settings screen.
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl03"));
        QVERIFY(helpWindow());
        QVERIFY(helpWindow()->isVisible());
        QCOMPARE(QFileInfo(helpWindowFile()).fileName(), file);
        QCOMPARE(helpWindowAnchor(), QString::number(100 + category));
        helpWindow()->close();
    }

    // Each language's file must hold all eight anchors that INSTRUCTIONS can open, 101 to 108.
    void everyHelpPageHasEverySection()
    {
        for (int lang = 1; lang <= 5; ++lang) {
            QFile file(helpDirectory() + QLatin1Char('/') + helpFileName(lang));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString html = QString::fromUtf8(file.readAll());
            for (int c = 101; c <= 108; ++c)
                QVERIFY2(html.contains(QStringLiteral("<a name=\"%1\"").arg(c)),
                         qPrintable(QStringLiteral("%1 #%2").arg(file.fileName()).arg(c)));
        }
    }

    // The temporary folder holds only the English file. French asks for its own file, gets an
    // error box naming it, and no English page is opened in its place.
    void missingHelpNamesTheFileAndTriesNoOther()
    {
        QTemporaryDir dir;
        QFile::copy(helpDirectory() + QStringLiteral("/Tavrelon_en.html"), dir.filePath("Tavrelon_en.html"));
        const QString saved = helpDirectory();
        setHelpDirectory(dir.path());
        ProgramFixture f;
        f.start();
        // Set again after start-up, so the temporary folder is the one in effect when INSTRUCTIONS
        // is clicked.
        setHelpDirectory(dir.path());
        control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(3); // French
        f.main()->comLanguage_Click();
        f.clickCategory(SpeedCards);
        QString text, title;
        bool critical = false;
        // Records the box's text, title and icon, then accepts it, so the click that opens the box
        // returns.
        ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
            text = b->text();
            title = b->windowTitle();
            critical = b->icon() == QMessageBox::Critical;
            b->accept();
        });
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl03"));
        QCOMPARE(text, QStringLiteral("The file 'Tavrelon_fr.html' could not be found!"));
        QCOMPARE(title, QStringLiteral("TAVRELON"));
        QVERIFY(critical);
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        // The real help folder is restored for the tests that follow in this process.
        setHelpDirectory(saved);
    }

    // A help file that is there but cannot be read: the same box as a missing
    // one, and no help window.
    void unreadableHelpGivesTheBoxAndNoWindow()
    {
        // The file first loses all permissions, and /proc/self/mem replaces it only when it can
        // still be opened.
        QTemporaryDir dir;
        const QString path = dir.filePath("Tavrelon_en.html");
        QVERIFY(QFile::copy(helpDirectory() + QStringLiteral("/Tavrelon_en.html"), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        if (QFile(path).open(QIODevice::ReadOnly)) {
            // Permissions do not stop a privileged user: use a file that no
            // one can read to its end instead (reading it fails with an I/O error).
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
            QFile probe(path);
            // isFile follows the link, so the program sees an ordinary file that exists, not a
            // missing one.
            QVERIFY(QFileInfo(path).isFile());
            QVERIFY(!probe.open(QIODevice::ReadOnly) || (probe.readAll(), probe.error() != QFileDevice::NoError));
        }
        // Any help window left open by an earlier test is closed, so the checks below see only
        // this test's window.
        if (QWidget *w = helpWindow())
            w->close();
        ProgramFixture::settle();
        const QString saved = helpDirectory();
        ProgramFixture f;
        f.start();
        setHelpDirectory(dir.path());
        f.clickCategory(SpeedCards);
        QString text;
        bool critical = false;
        ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
            text = b->text();
            critical = b->icon() == QMessageBox::Critical;
            b->accept();
        });
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl03"));
        QCOMPARE(text, QStringLiteral("The file 'Tavrelon_en.html' could not be found!"));
        QVERIFY(critical);
        // Either no help window was ever made or the one made stays hidden.
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        // The pointer rests on HELP: a second click asks again.
        text.clear();
        ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
            text = b->text();
            b->accept();
        });
        // The second request is a real mouse click at the button's centre, with the pointer
        // already over the button.
        QTest::mouseClick(control<SkinButton>(f.main(), "btnControl03"), Qt::LeftButton, Qt::NoModifier,
                          control<SkinButton>(f.main(), "btnControl03")->rect().center());
        QCOMPARE(text, QStringLiteral("The file 'Tavrelon_en.html' could not be found!"));
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());
        setHelpDirectory(saved);
    }

    // The Names and Faces introduction page: a grid 800 wide at x 240, centred on 640. CONTINUE is
    // centred 30 below the grid, and START is hidden.
    void introductionPage()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(NamesFaces);
        MainWindow *m = f.main();
        CellGrid *g = control<CellGrid>(m, "gIntroduction");
        QVERIFY(!g->isHidden());
        QCOMPARE(g->rows(), 12);
        QCOMPARE(g->cols(), 3);
        QCOMPARE(g->x(), 240);
        QCOMPARE(g->width(), 800);
        for (int r : {0, 7, 11})
            QCOMPARE(g->rowHeight(r), 120);
        QCOMPARE(g->textMatrix(1, 1), getLanguageText("Aciklama3"));
        // Row 8 shows the practice address, which the Aciklama11 text also contains.
        QCOMPARE(g->textMatrix(8, 1), fixed::practiceUrl);
        QVERIFY(getLanguageText("Aciklama11").contains(fixed::practiceUrl));
        QCOMPARE(control<SkinButton>(m, "btnControl01")->caption(), QStringLiteral("CONTINUE"));
        QCOMPARE(control<SkinButton>(m, "btnControl01")->geometry(), QRect(550, g->y() + g->height() + 30, 180, 50));
        QVERIFY(control<SkinButton>(m, "btnControl02")->isHidden());
        // Row 8 is the link, in any column; other rows do nothing.
        const int y8 = g->rowPos(8) / 15 + 5;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, y8));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, g->rowPos(2) / 15 + 5));
        // Exactly one address is opened, once.
        QCOMPARE(f.openedUrls, QStringList{fixed::practiceUrl});
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01"));
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        // Leaving for the settings screen hides the grid.
        QVERIFY(g->isHidden());
        // BACK on this settings screen returns to the start screen.
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01"));
        // BACK leads to the start screen, not to the introduction page.
        QCOMPARE(app().currentCategory, 0);
        QCOMPARE(app().currentScreen, 0);
    }

    // Names and Faces chosen right after start-up, before the settings and
    // introduction controls are made behind the first paint, still shows its
    // introduction page first.
    void introductionPageWhenChosenAtOnce()
    {
        // Starts without running the step deferred behind the first paint, so the settings and
        // introduction controls do not exist yet.
        ProgramFixture f;
        f.startUnsettled();
        MainWindow *m = f.main();
        QVERIFY(!m->findChild<CellGrid *>("gIntroduction")); // not made yet
        // Raises the category buttons' signal as a click on Names and Faces would.
        emit control<CategoryButtons>(m, "pGirisButonlar")->categoryChosen(NamesFaces);
        QCOMPARE(app().currentCategory, int(NamesFaces));
        // The introduction page is shown while the current screen is still the start screen; only
        // CONTINUE moves on to settings.
        QCOMPARE(app().currentScreen, int(StartScreen));
        CellGrid *g = control<CellGrid>(m, "gIntroduction");
        QVERIFY(!g->isHidden());
        QCOMPARE(g->textMatrix(1, 1), getLanguageText("Aciklama3"));
        QCOMPARE(control<SkinButton>(m, "btnControl01")->caption(), QStringLiteral("CONTINUE"));
        // The deferred step that follows the first paint makes nothing twice
        // and leaves the page as it is.
        QVERIFY(QTest::qWaitForWindowExposed(m));
        ProgramFixture::settle();
        // Exactly one grid: the controls made early are not made again.
        QCOMPARE(m->findChildren<CellGrid *>("gIntroduction").size(), 1);
        QVERIFY(!g->isHidden());
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01")); // CONTINUE
        QCOMPARE(app().currentScreen, int(SettingsScreen));
    }

    void germanIntroductionHasAnEmptyThirdRow()
    {
        ProgramFixture f;
        f.start();
        control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(1);
        f.main()->comLanguage_Click();
        f.clickCategory(NamesFaces);
        // German's third introduction row is empty and is drawn lower than the filled second row.
        QCOMPARE(control<CellGrid>(f.main(), "gIntroduction")->textMatrix(3, 1), QString());
        QVERIFY(control<CellGrid>(f.main(), "gIntroduction")->rowHeight(3)
                < control<CellGrid>(f.main(), "gIntroduction")->rowHeight(2));
    }
};

// QTEST_MAIN supplies main(), which makes the application and runs every private slot as a test.
// The .moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSettingsScreens)
#include "test_settings_screens.moc"
