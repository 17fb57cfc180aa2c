// The Mental Calendar Dates competition window on the real main window: its
// layout in both window sizes, the grid and the date panel, the weekday
// buttons and keys with their settings, the move to the next open question,
// the finish question, the clock, BACK, FINISH and the time-up, and what is
// stored when the stage ends (the stage contract itself: test_stage_contract).

#include "TestSupport.h"

#include "categories/calendar/model/CalendarModel.h"
#include "categories/calendar/ui/CalendarColors.h"
#include "categories/calendar/ui/frmCalendarDates_Fin.h"
#include "categories/calendar/ui/frmCalendarDates_Main.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"
#include "platform/ui/Fonts.h"

#include <QComboBox>

#include <random>

using namespace tav;
using namespace tav::test;
using namespace tav::calendar;

namespace {

// The six settings a run starts with (set01 .. set06), as positions in their lists.
struct Options {
    // Position 1 gives three-letter captions such as MON and position 2 gives two-letter ones such
    // as MO, as the weekday button test expects.
    int abbrevSet = 1;
    int leftmost = 1;   // 1 Monday .. 7 Sunday
    int keyZero = 1;    // 1 Monday .. 7 Sunday
    int highlightRow = 1; // 1 yes, 2 no
    int format = 1;     // 1 "18-05-1972", 2 "18-May-1972"
    int timer = 1;      // 1 yes, 2 no
    // Stored 1-based, like the other fields, so the language combo index is this value minus one.
    int language = 1;   // 1 English .. 5 Turkish, chosen on the start screen
};

// Drives the whole program from the start screen through the settings into a running competition
// stage, and keeps the fixture alive for as long as the test needs the document and the windows.
struct Run {
    ProgramFixture f;
    // A guarded pointer turns null once the stage window is deleted, which is why tests check it
    // again after anything that can end the stage.
    QPointer<frmCalendarDates_Main> w;

    // 1280x800 gives the large layout and 1024x768 the small one; the seed goes to the fixture,
    // and randomInputSurvives gives it a different value for each data row.
    explicit Run(const Options &o = {}, QSize screen = QSize(1280, 800), std::uint64_t seed = 12345)
        : f(seed)
    {
        // The stage window comes out 25 pixels shorter than the screen, 1280x775 or 1024x743, as
        // the layout tests check.
        f.start(screen);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand for the program to switch language.
        if (o.language != 1) {
            control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(o.language - 1);
            emit control<QComboBox>(f.main(), "comLanguage")->activated(o.language - 1);
            ProgramFixture::settle();
        }
        // The category is picked first, then the six settings rows comSet01 to comSet06 get their
        // positions, each as value minus one.
        f.clickCategory(CalendarDates);
        // Order matches the comSet01..comSet06 rows, so values[i] goes to row i + 1.
        const int values[6] = {o.abbrevSet, o.leftmost, o.keyZero, o.highlightRow, o.format, o.timer};
        for (int i = 0; i < 6; ++i)
            control<QComboBox>(f.main(), settingsRowName("comSet", i + 1))->setCurrentIndex(values[i] - 1);
        // This row is chosen by its text, not by a position from Options.
        control<QComboBox>(f.main(), "comSet07")
            ->setCurrentIndex(control<QComboBox>(f.main(), "comSet07")->findText("5"));
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02")); // START
        // Moves the fixture clock just past five seconds after START, so the stage window is
        // showing when it is fetched below.
        f.advance(5.01);
        ProgramFixture::settle();
        // The cast gives null if the stage is anything but the calendar main window, so every test
        // begins with QVERIFY(run.w).
        w = qobject_cast<frmCalendarDates_Main *>(f.stage());
    }
    // finishStoresTimeAndAnswers switches the separator to a comma; restoring it here also covers
    // a test that stops early on a failed check.
    ~Run() { setDecimalSeparator(QStringLiteral(".")); }

    // The stage time set to e seconds, one clock tick.
    void timeIs(double e) { f.stageTimeIs(w, e); }

    // A key as the keyboard sends it, to whatever has the focus in the main
    // window (the offscreen platform leaves no window active after a message
    // box closes; a desktop gives the main window back its activation).
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // A QVERIFY here returns only from this helper, so a missing focus widget is reported as a
        // failure while the calling test carries on.
        QWidget *target = f.main()->focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, k, mods);
    }

    // The answer the window gives to question q now (from its correct weekday).
    int correct(int q) const { return soru(q, attr::dogrucevap).toInt(); }
    // Static because it reads the program's document, not the window, so tests can still read
    // stored answers after the stage window is gone.
    static QString soru(int q, const QString &attribute)
    {
        return item(questionElement(CalendarDates), items::Soru, q).attribute(attribute);
    }

    // A click in the grid on a cell of question q (column 0 number, 1 date, 2 answer).
    void clickQuestion(int q, int part = 1)
    {
        // Grid positions are in units of 15 per pixel, so colPos and rowPos are divided by 15; the
        // extra 5 pixels land inside the cell, off its top-left border. For example, question 75
        // sits on row 24, whose rowPos in the large layout is 24 × 404 = 9696 units, giving y =
        // 646 + 5 = 651 pixels.
        CellGrid *g = control<CellGrid>(w, "gCevaplar");
        // blockColOf gives the first of the three columns of q's block (number, date, answer); the
        // nine columns hold three blocks, with question 26 at row 0, column 3 and question 75 at
        // row 24, column 6.
        const int c = frmCalendarDates_Main::blockColOf(q) + part;
        const int r = frmCalendarDates_Main::rowOf(q);
        const QPoint p(g->colPos(c) / 15 + 5, g->rowPos(r) / 15 + 5);
        // The pointer is moved onto the cell before the click, as a real pointer would be.
        QTest::mouseMove(g->viewport(), p);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }

    // Background colour of one part of question q, using the same part numbers as clickQuestion.
    QColor back(int q, int part) const
    {
        return control<CellGrid>(w, "gCevaplar")
            ->cell(CellGrid::CellBackColor, frmCalendarDates_Main::rowOf(q),
                   frmCalendarDates_Main::blockColOf(q) + part)
            .value<QColor>();
    }

    // The displayed text of the answer cell, which differs from the stored value: a stored 3 shows
    // as THU, and a skip, stored as -1, shows a single space.
    QString shown(int q) const
    {
        return control<CellGrid>(w, "gCevaplar")
            ->cell(CellGrid::CellTextDisplay, frmCalendarDates_Main::rowOf(q), frmCalendarDates_Main::blockColOf(q) + 2)
            .toString();
    }

    // Answers questions from..to (in whatever order the window moves) with
    // their correct weekdays through the window's own flow.
    void answerRight(int count)
    {
        for (int i = 0; i < count && w && w->currentQuestion() > 0; ++i)
            w->answerQuestion(correct(w->currentQuestion()));
    }
};

} // namespace

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestCalendarMain : public QObject {
    Q_OBJECT
private slots:
    void layoutLarge();
    void layoutSmall();
    void gridHoldsTheRunsDates();
    void firstActivationShowsQuestionOne();
    void datePanelTextFits_data();
    void datePanelTextFits();
    void weekdayButtonsStartAtTheLeftmostDay_data();
    void weekdayButtonsStartAtTheLeftmostDay();
    void digitKeysFollowTheKeyZeroDay_data();
    void digitKeysFollowTheKeyZeroDay();
    void otherKeysDoNothing();
    void topRowKeysCountWhateverTheLayout();
    void arrowsMoveWithoutWrapping();
    void answeringMovesToTheLowestEmptyQuestion();
    void skippedQuestionsComeBackLast();
    void lastAnswerAsksToFinishAndNoStaysOnQuestionOne();
    void highlightNumberCellOrWholeRow_data();
    void highlightNumberCellOrWholeRow();
    void gridClickAndPointer();
    void clockFaceBlankWhenTimerOff();
    void finishStoresTimeAndAnswers();
    void timeUpStoresTheLimit();
    void backYesWritesNothing();
    void randomInputSurvives_data();
    void randomInputSurvives();
};

// All positions are from the 1280x800 screen, whose stage window is 1280x775.
void TestCalendarMain::layoutLarge()
{
    Run run;
    QVERIFY(run.w);
    frmCalendarDates_Main *w = run.w;
    QCOMPARE(w->size(), QSize(1280, 775));
    QVERIFY(w->largeLayout());
    QCOMPARE(w->answerGridWidth(), 624);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->fontSize(), 12.0);
    // 404 units is about 26.9 pixels, so the drawn rows are 26 or 27 pixels high.
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->rowHeight(0), 404);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->rowHeight(24), 404);
    QCOMPARE(w->gridRect().x(), 40.0);
    // The grid rectangle has fractional edges; the widget geometry checked below rounds them to y
    // 73 and height 673.
    QVERIFY(qAbs(w->gridRect().y() - 72.8333) < 0.001);
    QCOMPARE(w->gridRect().width(), 624.0);
    QVERIFY(qAbs(w->gridRect().height() - 673.3333) < 0.001);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->geometry(), QRect(40, 73, 624, 673));
    // The 25 rows (26 or 27 pixels each) fill the grid exactly: all show, no
    // scroll bar, nothing left over.
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->bottomRow(), 24);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 25 rows of 404 units make 10100 units, 673.33 pixels, which is the grid rectangle's height,
    // so the last row ends exactly at the bottom edge.
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->rowPos(24) + control<CellGrid>(w, "gCevaplar")->rowHeight(24),
             25 * 404);
    QCOMPARE(w->dayButtonWidth(), 79);
    QCOMPARE(w->dayButtonsLeft(), 679);
    // Buttons are 79 wide with a 3-pixel gap, a step of 82: 679 + 6 × 82 = 1171, and the row ends
    // at 1250.
    const int xs[7] = {679, 761, 843, 925, 1007, 1089, 1171};
    for (int k = 0; k < 7; ++k)
        QCOMPARE(control<SkinButton>(w, QStringLiteral("btnDates_%1").arg(k))->geometry(), QRect(xs[k], 375, 79, 50));
    // The skip button's centre, 864 + 100 = 964, sits in the middle of the 679..1250 row of day
    // buttons.
    QCOMPARE(control<SkinButton>(w, "btnSkip")->geometry(), QRect(864, 445, 200, 50));
    // The date panel runs from 683 to 1246, 4 pixels inside each end of the day-button row.
    QCOMPARE(control<PictureBox>(w, "pDatePanel")->geometry(), QRect(683, 205, 563, 150));
    QCOMPARE(w->backRect().x(), 787.0);
    // 700.1667 rounds to the widget's y of 700 below.
    QVERIFY(qAbs(w->backRect().y() - 700.1667) < 0.001);
    QCOMPARE(w->finishRect().x(), 987.0);
    QCOMPARE(w->btnBack()->geometry(), QRect(787, 700, 140, 50));
    QCOMPARE(w->btnFinish()->geometry(), QRect(987, 700, 140, 50));
    QCOMPARE(w->clockPanel()->geometry(), QRect(699, 0, 162, 81));
}

// All positions are from the 1024x768 screen, whose stage window is 1024x743.
void TestCalendarMain::layoutSmall()
{
    Run run({}, QSize(1024, 768));
    QVERIFY(run.w);
    frmCalendarDates_Main *w = run.w;
    QCOMPARE(w->size(), QSize(1024, 743));
    QVERIFY(!w->largeLayout());
    QCOMPARE(w->answerGridWidth(), 492);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->fontSize(), 10.0);
    // In pixels these widths are 22, 98 and 44, which add to 164, one third of the 492-pixel
    // answer grid.
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->colWidth(0), 330);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->colWidth(4), 1470);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->colWidth(8), 660);
    // 385 units is about 25.7 pixels; 25 rows make 9625 units, 641.67 pixels, matching the grid
    // height checked below.
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->rowHeight(0), 385);
    QVERIFY(qAbs(w->gridRect().y() - 72.6667) < 0.001);
    QVERIFY(qAbs(w->gridRect().height() - 641.6667) < 0.001);
    QCOMPARE(w->dayButtonWidth(), 61);
    QCOMPARE(w->dayButtonsLeft(), 548);
    // Same 3-pixel gap as the large layout: 61 + 3 = 64 per button.
    QCOMPARE(control<SkinButton>(w, "btnDates_1")->x(), 548 + 64);
    // Centre 770 lies in the middle of the day-button row, which runs 548..993.
    QCOMPARE(control<SkinButton>(w, "btnSkip")->geometry(), QRect(670, 445, 200, 50));
    // Again 4 pixels inside each end of the day-button row: 548 + 4 and 993 − 4.
    QCOMPARE(control<PictureBox>(w, "pDatePanel")->geometry(), QRect(552, 205, 437, 150));
    QCOMPARE(w->backRect().x(), 593.0);
    QVERIFY(qAbs(w->backRect().y() - 668.3333) < 0.001);
    QCOMPARE(w->finishRect().x(), 793.0);
}

// Before any answer, each question's number cell holds its number and its date cell holds the
// document's date, while the answer cell and the stored answer are both empty.
void TestCalendarMain::gridHoldsTheRunsDates()
{
    Run run;
    QVERIFY(run.w);
    CellGrid *g = control<CellGrid>(run.w, "gCevaplar");
    QCOMPARE(g->rows(), 25);
    QCOMPARE(g->cols(), 9);
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r = frmCalendarDates_Main::rowOf(q), c = frmCalendarDates_Main::blockColOf(q);
        QCOMPARE(g->textMatrix(r, c), QString::number(q));
        QCOMPARE(g->textMatrix(r, c + 1), Run::soru(q, attr::soru));
        QCOMPARE(g->textMatrix(r, c + 2), QString());
        QCOMPARE(Run::soru(q, attr::cevap), QString());
    }
    // Question 26 opens the middle block, 75 closes the right one.
    QCOMPARE(g->textMatrix(0, 3), QStringLiteral("26"));
    QCOMPARE(g->textMatrix(24, 6), QStringLiteral("75"));
    // Column 5 is the answer column of the middle block.
    QCOMPARE(g->colComboList(5), weekdayValueList(1));
    // Row 7, column 6 is the number cell of the right block, question 58, which is not current and
    // so keeps the plain number colour.
    QCOMPARE(g->cell(CellGrid::CellBackColor, 7, 6).value<QColor>(), colors::numberCell);
}

// Focus on the stage window itself is what lets key presses reach its key handling from the start.
void TestCalendarMain::firstActivationShowsQuestionOne()
{
    Run run;
    QVERIFY(run.w);
    QCOMPARE(run.w->currentQuestion(), 1);
    QCOMPARE(run.w->dateShown(), Run::soru(1, attr::soru));
    QCOMPARE(run.back(1, 0), colors::currentQuestion);
    QVERIFY(run.w->clockRunning());
    QCOMPARE(run.w->timeLimit(), 60);
    QCOMPARE(run.f.main()->focusWidget(), static_cast<QWidget *>(run.w.data()));
}

void TestCalendarMain::datePanelTextFits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("screen");
    // Only this row, numeric dates on the wide panel, is expected to keep 48 points for every
    // date.
    QTest::newRow("numbers, large") << 1 << 1 << QSize(1280, 800);
    QTest::newRow("English months, small") << 1 << 2 << QSize(1024, 768);
    QTest::newRow("French months, small") << 4 << 2 << QSize(1024, 768);
}

void TestCalendarMain::datePanelTextFits()
{
    QFETCH(int, language);
    QFETCH(int, format);
    QFETCH(QSize, screen);
    Options o;
    o.format = format;
    o.language = language;
    Run run(o, screen);
    QVERIFY(run.w);
    QCOMPARE(app().languageIndex, language);
    frmCalendarDates_Main *w = run.w;
    PictureBox probe;
    double smallest = 48;
    for (int q = 1; q <= QuestionCount; q += 1) {
        // For question 1 a zero key code is passed, and the check below shows question 1 still
        // displayed; every later pass presses Right to move one question on.
        w->formKeyDown(q == 1 ? 0 : keys::Right, Qt::NoModifier);
        QCOMPARE(w->dateShown(), Run::soru(q, attr::soru));
        // In the month format, e.g. 18-May-1972, index 3 is the month's first letter, never a
        // digit.
        if (format == 2)
            QVERIFY(!w->dateShown().at(3).isDigit());
        const double pts = w->datePoints();
        probe.setDrawFont(tav::font("Verdana", pts, true));
        // The chosen size must fit with a 10-pixel margin; when it is below the 48-point cap, one
        // point more must no longer fit. This pins the size to within one point of the largest
        // fitting size.
        QVERIFY(probe.textWidth(w->dateShown()) + 10 < control<PictureBox>(w, "pDatePanel")->width());
        if (pts < 48) {
            probe.setDrawFont(tav::font("Verdana", pts + 1, true));
            QVERIFY(probe.textWidth(w->dateShown()) + 10 >= control<PictureBox>(w, "pDatePanel")->width());
        }
        smallest = std::min(smallest, pts);
    }
    // Month names, or the 437-pixel panel of the small layout, force at least one date below 48
    // points.
    if (screen.width() == 1280 && format == 1)
        QCOMPARE(smallest, 48.0);
    else
        QVERIFY(smallest < 48);
}

void TestCalendarMain::weekdayButtonsStartAtTheLeftmostDay_data()
{
    QTest::addColumn<int>("leftmost");
    QTest::addColumn<int>("abbrevSet");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("Monday, three letters") << 1 << 1 << QStringList{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    QTest::newRow("Sunday, three letters") << 7 << 1 << QStringList{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // The captions rotate so the leftmost chosen day comes first; the Thursday row also uses the
    // two-letter set.
    QTest::newRow("Thursday, two letters") << 4 << 2 << QStringList{"TH", "FR", "SA", "SU", "MO", "TU", "WE"};
}

void TestCalendarMain::weekdayButtonsStartAtTheLeftmostDay()
{
    QFETCH(int, leftmost);
    QFETCH(int, abbrevSet);
    QFETCH(QStringList, captions);
    Options o;
    o.leftmost = leftmost;
    o.abbrevSet = abbrevSet;
    Run run(o);
    QVERIFY(run.w);
    QList<SkinButton *> byPlace;
    for (int k = 0; k < 7; ++k)
        byPlace << control<SkinButton>(run.w, QStringLiteral("btnDates_%1").arg(k));
    // Sorted by x because the object names stay in weekday order, btnDates_0 for Monday, whatever
    // the arrangement on screen.
    std::sort(byPlace.begin(), byPlace.end(), [](SkinButton *a, SkinButton *b) { return a->x() < b->x(); });
    QStringList shown;
    for (SkinButton *b : byPlace)
        shown << b->caption();
    QCOMPARE(shown, captions);
    QCOMPARE(byPlace.first(), control<SkinButton>(run.w, QStringLiteral("btnDates_%1").arg(leftmost - 1)));

    // Each button answers its own weekday, wherever it stands.
    ProgramFixture::clickButton(byPlace.first());
    // Weekdays are stored as 0 for Monday to 6 for Sunday, so the leftmost button answers leftmost
    // − 1.
    QCOMPARE(run.w->answerCell(1), QString::number(leftmost - 1));
    QCOMPARE(run.shown(1), captions.first());
    ProgramFixture::clickButton(byPlace.last());
    // The last button is the day before the leftmost one: leftmost 1 gives 6 (Sunday), 7 gives 12
    // % 7 = 5 (Saturday), and 4 gives 9 % 7 = 2 (Wednesday).
    QCOMPARE(run.w->answerCell(2), QString::number((leftmost + 5) % 7));
    // Two answers from a fresh start leave question 3 as the lowest empty one.
    QCOMPARE(run.w->currentQuestion(), 3);
    // The pointer left the first button; it rests on the last one, which stays lit.
    QVERIFY(!byPlace.first()->hoverFlag());
    QVERIFY(byPlace.last()->hoverFlag());
}

void TestCalendarMain::digitKeysFollowTheKeyZeroDay_data()
{
    QTest::addColumn<int>("keyZero");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QList<int>>("weekdays"); // given by the keys 0..6
    QTest::newRow("Monday, top row") << 1 << false << QList<int>{0, 1, 2, 3, 4, 5, 6};
    // Digit d answers weekday (keyZero − 1 + d) mod 7: with Sunday, key 0 gives 6 and key 1 gives
    // 0.
    QTest::newRow("Sunday, top row") << 7 << false << QList<int>{6, 0, 1, 2, 3, 4, 5};
    QTest::newRow("Sunday, keypad") << 7 << true << QList<int>{6, 0, 1, 2, 3, 4, 5};
    // With Wednesday, key 0 gives 2 and key 5 gives (2 + 5) mod 7 = 0.
    QTest::newRow("Wednesday, keypad") << 3 << true << QList<int>{2, 3, 4, 5, 6, 0, 1};
}

void TestCalendarMain::digitKeysFollowTheKeyZeroDay()
{
    QFETCH(int, keyZero);
    QFETCH(bool, keypad);
    QFETCH(QList<int>, weekdays);
    Options o;
    o.keyZero = keyZero;
    Run run(o);
    QVERIFY(run.w);
    for (int d = 0; d <= 6; ++d) {
        QCOMPARE(run.w->currentQuestion(), d + 1);
        // Keypad digits go through the same mapping as the top row.
        run.key(Qt::Key(Qt::Key_0 + d), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(run.w->answerCell(d + 1), QString::number(weekdays[d]));
    }
    QCOMPARE(run.w->currentQuestion(), 8);
}

void TestCalendarMain::otherKeysDoNothing()
{
    Run run;
    QVERIFY(run.w);
    // Digits 7 to 9 lie past the seven weekdays; the rest are keys with no meaning here, including
    // Tab, which must not take the focus away.
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keysList = {
        {Qt::Key_7, Qt::NoModifier}, {Qt::Key_8, Qt::NoModifier}, {Qt::Key_9, Qt::NoModifier},
        {Qt::Key_7, Qt::KeypadModifier}, {Qt::Key_9, Qt::KeypadModifier}, {Qt::Key_A, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Plus, Qt::KeypadModifier}, {Qt::Key_Backspace, Qt::NoModifier}};
    for (const auto &k : keysList)
        run.key(k.first, k.second);
    QCOMPARE(run.w->currentQuestion(), 1);
    for (int q = 1; q <= QuestionCount; ++q)
        QCOMPARE(run.w->answerCell(q), QString());
    // The focus stays on the stage window, so the next key still reaches it.
    QCOMPARE(run.f.main()->focusWidget(), static_cast<QWidget *>(run.w.data()));
}

void TestCalendarMain::topRowKeysCountWhateverTheLayout()
{
    Run run;
    QVERIFY(run.w);
    // Shift with a digit key (a US layout sends the symbol).
    run.key(Qt::Key_Dollar, Qt::ShiftModifier);
    QCOMPARE(run.w->answerCell(1), QStringLiteral("4"));
    run.key(Qt::Key_2, Qt::ShiftModifier);
    QCOMPARE(run.w->answerCell(2), QStringLiteral("2"));
    // A layout whose top row types symbols without Shift: the key "2" types
    // an e with acute accent, the key "0" an a with grave accent; the keys
    // are told by their place.
    QWidget *target = run.f.main()->focusWidget();
    QVERIFY(target);
    // Built by hand so the event carries a native scan code next to a key that is no digit, and
    // delivered straight to the focus widget.
    QKeyEvent e2(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, 11, 0xe9, 0, QStringLiteral("é"));
    QApplication::sendEvent(target, &e2);
    QCOMPARE(run.w->answerCell(3), QStringLiteral("2"));
    QKeyEvent e0(QEvent::KeyPress, Qt::Key_Agrave, Qt::NoModifier, 19, 0xe0, 0, QStringLiteral("à"));
    QApplication::sendEvent(target, &e0);
    QCOMPARE(run.w->answerCell(4), QStringLiteral("0"));
    // The key "8" of that layout (an underscore) does nothing.
    QKeyEvent e8(QEvent::KeyPress, Qt::Key_Underscore, Qt::NoModifier, 17, 0x5f, 0, QStringLiteral("_"));
    QApplication::sendEvent(target, &e8);
    // Nothing was answered, so the current question stays 5.
    QCOMPARE(run.w->currentQuestion(), 5);
    QCOMPARE(run.w->answerCell(5), QString());
}

void TestCalendarMain::arrowsMoveWithoutWrapping()
{
    Run run;
    QVERIFY(run.w);
    // At question 1, Left and Up do not wrap around to question 75.
    run.key(Qt::Key_Left);
    QCOMPARE(run.w->currentQuestion(), 1);
    run.key(Qt::Key_Up);
    QCOMPARE(run.w->currentQuestion(), 1);
    // Down and Right each move one question forward, so 1 becomes 3.
    run.key(Qt::Key_Down);
    run.key(Qt::Key_Right);
    QCOMPARE(run.w->currentQuestion(), 3);
    // The question left behind gets back the plain number colour.
    QCOMPARE(run.back(1, 0), colors::numberCell);
    QCOMPARE(run.back(3, 0), colors::currentQuestion);
    run.clickQuestion(75);
    QCOMPARE(run.w->currentQuestion(), 75);
    // At question 75, Right and Down stay put; Up goes back one and the date panel follows.
    run.key(Qt::Key_Right);
    run.key(Qt::Key_Down);
    QCOMPARE(run.w->currentQuestion(), 75);
    run.key(Qt::Key_Up);
    QCOMPARE(run.w->currentQuestion(), 74);
    QCOMPARE(run.w->dateShown(), Run::soru(74, attr::soru));
    // Arrows answer nothing.
    for (int q = 1; q <= QuestionCount; ++q)
        QCOMPARE(run.w->answerCell(q), QString());
}

void TestCalendarMain::answeringMovesToTheLowestEmptyQuestion()
{
    Run run;
    QVERIFY(run.w);
    // With Monday as key zero these answer question 1 with weekday 1 and question 2 with weekday
    // 5.
    run.key(Qt::Key_1);
    run.key(Qt::Key_5);
    QCOMPARE(run.w->currentQuestion(), 3);
    run.clickQuestion(40, 0);
    QCOMPARE(run.w->currentQuestion(), 40);
    ProgramFixture::clickButton(control<SkinButton>(run.w, "btnDates_6"));
    QCOMPARE(run.w->answerCell(40), QStringLiteral("6"));
    // After answering question 40 the window returns to 3, the lowest empty question, not the one
    // after 40.
    QCOMPARE(run.w->currentQuestion(), 3);
    // Enter skips: the cell shows a blank and the window goes on.
    run.key(Qt::Key_Return);
    // A skip is stored as -1.
    QCOMPARE(run.w->answerCell(3), QStringLiteral("-1"));
    QCOMPARE(run.shown(3), QStringLiteral(" "));
    QCOMPARE(run.w->currentQuestion(), 4);
    run.key(Qt::Key_Enter, Qt::KeypadModifier);
    // Keypad Enter skips the same way.
    QCOMPARE(run.w->currentQuestion(), 5);
    // Answering an answered question again replaces its weekday.
    run.clickQuestion(1, 2);
    run.key(Qt::Key_3);
    QCOMPARE(run.w->answerCell(1), QStringLiteral("3"));
    QCOMPARE(run.shown(1), QStringLiteral("THU"));
    // Replacing an answer still moves to the lowest empty question, 5; questions 3 and 4 are
    // skipped, not empty.
    QCOMPARE(run.w->currentQuestion(), 5);
}

void TestCalendarMain::skippedQuestionsComeBackLast()
{
    Run run;
    QVERIFY(run.w);
    ProgramFixture::clickButton(control<SkinButton>(run.w, "btnSkip")); // question 1 skipped
    QCOMPARE(run.w->currentQuestion(), 2);
    run.clickQuestion(30);
    run.key(Qt::Key_Return); // question 30 skipped
    // 28 questions (2 to 29) plus 45 (31 to 75) make 73 answers.
    run.answerRight(73);     // 2..29 and 31..75 answered
    // No empty question is left: the skipped ones come back, the lowest first,
    // and no finish question is asked while a question is skipped.
    QCOMPARE(run.w->currentQuestion(), 1);
    QVERIFY(!app().msgBoxOpen);
    run.key(Qt::Key_Return); // skipped again: still the lowest skipped one
    QCOMPARE(run.w->currentQuestion(), 1);
    run.key(Qt::Key(Qt::Key_0 + run.correct(1)));
    // After question 1 is answered, 30 is the lowest skipped question left.
    QCOMPARE(run.w->currentQuestion(), 30);
    run.key(Qt::Key_Return); // the only open question stays current
    QCOMPARE(run.w->currentQuestion(), 30);
    QVERIFY(!app().msgBoxOpen);
    // Skipping an answered question turns it into a skipped one.
    run.clickQuestion(60);
    ProgramFixture::clickButton(control<SkinButton>(run.w, "btnSkip"));
    QCOMPARE(run.w->answerCell(60), QStringLiteral("-1"));
    // Question 30 is still lower than the newly skipped 60, so it stays current and the stage
    // keeps running.
    QCOMPARE(run.w->currentQuestion(), 30);
    QVERIFY(run.w);
    QCOMPARE(app().currentScreen, int(RecallScreen));
}

void TestCalendarMain::lastAnswerAsksToFinishAndNoStaysOnQuestionOne()
{
    Run run;
    QVERIFY(run.w);
    run.timeIs(20);
    // From a fresh start this answers 1 to 74 in order.
    run.answerRight(74);
    QCOMPARE(run.w->currentQuestion(), 75);
    bool asked = false;
    // The callback records whether the box asks the finish question and answers No.
    ProgramFixture::whenBoxOpens([&asked](QMessageBox *box) {
        asked = box->text() == getLanguageText("Warning2");
        ProgramFixture::answerNextBox(BoxAnswer::No);
    });
    run.key(Qt::Key_Return); // skip 75: it comes straight back
    // A skip never triggers the finish question.
    QVERIFY(!asked);
    QCOMPARE(run.w->currentQuestion(), 75);
    ProgramFixture::clickButton(control<SkinButton>(run.w, QStringLiteral("btnDates_%1").arg(run.correct(75))));
    QVERIFY(asked);
    QVERIFY(run.w);
    QCOMPARE(app().currentScreen, int(RecallScreen));
    // After No, the window starts over at question 1 with the clock still running.
    QCOMPARE(run.w->currentQuestion(), 1);
    QCOMPARE(run.back(1, 0), colors::currentQuestion);
    QCOMPARE(run.back(75, 0), colors::numberCell);
    QVERIFY(run.w->clockRunning());

    // Answering question 1 again asks again; Yes ends the stage.
    run.timeIs(31.456);
    // The skip turns question 1 into the only open question; answering it below fills the last gap
    // and asks again.
    run.key(Qt::Key_Return); // a skip of question 1: the only open one stays, nothing is asked
    QVERIFY(run.w);
    QCOMPARE(run.w->currentQuestion(), 1);
    // The Yes answer is queued before the key that opens the box.
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    run.key(Qt::Key(Qt::Key_0 + run.correct(1)));
    ProgramFixture::settle();
    QCOMPARE(app().currentScreen, int(ResultsScreen));
    const QDomElement q = questionElement(CalendarDates);
    // 31.456 seconds is stored rounded to two decimals, 31.46.
    QCOMPARE(q.attribute(attr::usedTime), QStringLiteral("31.46"));
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(Run::soru(n, attr::cevap), Run::soru(n, attr::dogrucevap));
    auto *fin = qobject_cast<frmCalendarDates_Fin *>(run.f.stage());
    QVERIFY(fin);
    QCOMPARE(fin->score().score, 75.0f);
}

void TestCalendarMain::highlightNumberCellOrWholeRow_data()
{
    QTest::addColumn<int>("setting");
    QTest::newRow("whole row") << 1;
    QTest::newRow("number cell only") << 2;
}

void TestCalendarMain::highlightNumberCellOrWholeRow()
{
    QFETCH(int, setting);
    Options o;
    o.highlightRow = setting;
    Run run(o);
    QVERIFY(run.w);
    const QColor hi = colors::currentQuestion;
    run.clickQuestion(52);
    QCOMPARE(run.back(52, 0), hi);
    // With setting 1 the date and answer cells share the highlight; with setting 2 only the number
    // cell is marked.
    QCOMPARE(run.back(52, 1), setting == 1 ? hi : QColor(Qt::white));
    QCOMPARE(run.back(52, 2), setting == 1 ? hi : QColor(Qt::white));
    QCOMPARE(run.back(1, 0), colors::numberCell);
    QCOMPARE(run.back(1, 1), QColor(Qt::white));
    QCOMPARE(run.back(1, 2), QColor(Qt::white));
    // Exactly one question is marked.
    int marked = 0;
    // All 25 × 9 cells are scanned for the highlight colour: three cells for a whole row, one for
    // a number cell.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 9; ++c)
            if (control<CellGrid>(run.w, "gCevaplar")->cell(CellGrid::CellBackColor, r, c).value<QColor>() == hi)
                ++marked;
    QCOMPARE(marked, setting == 1 ? 3 : 1);
}

void TestCalendarMain::gridClickAndPointer()
{
    Run run;
    QVERIFY(run.w);
    CellGrid *g = control<CellGrid>(run.w, "gCevaplar");
    // Column part 1 is the date cell.
    run.clickQuestion(26, 1);
    QCOMPARE(run.w->currentQuestion(), 26);
    QCOMPARE(run.w->dateShown(), Run::soru(26, attr::soru));
    QCOMPARE(run.back(1, 0), colors::numberCell);
    QCOMPARE(g->mousePointer(), CellGrid::MousePointer::Custom);
    // A click on the current question shows it again; a right click does nothing.
    run.clickQuestion(26, 2);
    QCOMPARE(run.w->currentQuestion(), 26);
    // Column 7 is the date column of the right block, and row 20 there is question 71.
    const QPoint p(g->colPos(7) / 15 + 5, g->rowPos(20) / 15 + 5);
    QTest::mouseClick(g->viewport(), Qt::RightButton, Qt::NoModifier, p);
    QCOMPARE(run.w->currentQuestion(), 26);
    // Moving over the grid's edge does not fail.
    QTest::mouseMove(g->viewport(), QPoint(g->width() - 1, g->height() - 1));
    QTest::mouseMove(g->viewport(), QPoint(g->width() + 30, 5));
}

void TestCalendarMain::clockFaceBlankWhenTimerOff()
{
    // The clock runs and counts the same time with either setting; only its face differs.
    for (const int timer : {1, 2}) {
        Options o;
        o.timer = timer;
        Run run(o);
        QVERIFY(run.w);
        QVERIFY(run.w->clockRunning());
        run.timeIs(12.3);
        const QImage face = run.w->clockPanel()->persistentImage();
        QSet<QRgb> colours;
        // Every second pixel is sampled: a blank face gives one colour, a drawn face more than
        // two.
        for (int y = 0; y < face.height(); y += 2)
            for (int x = 0; x < face.width(); x += 2)
                colours.insert(face.pixel(x, y));
        if (timer == 1)
            QVERIFY(colours.size() > 2);
        else
            QCOMPARE(colours.size(), 1);
        QCOMPARE(run.w->elapsedTime(), 12.3);
    }
}

void TestCalendarMain::finishStoresTimeAndAnswers()
{
    Run run;
    QVERIFY(run.w);
    // The stored time follows the separator in force: 37.25 is written as "37,25".
    setDecimalSeparator(",");
    run.answerRight(3);                           // 1..3 right
    // Adding 1 mod 7 always gives a weekday different from the right one.
    run.w->answerQuestion((run.correct(4) + 1) % 7); // 4 wrong
    run.key(Qt::Key_Return);                      // 5 skipped
    run.clickQuestion(9);
    run.key(Qt::Key_Return);                      // 9 skipped
    run.clickQuestion(2);
    // Question 2 was already answered; skipping it stores -1.
    ProgramFixture::clickButton(control<SkinButton>(run.w, "btnSkip")); // 2 answered, then skipped
    run.timeIs(37.25);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    ProgramFixture::clickButton(run.w->btnFinish());
    ProgramFixture::settle();
    // The window may already be deleted, in which case the pointer is null, or may still exist
    // with its stage ended.
    QVERIFY(!run.w || run.w->stageEnded());
    QCOMPARE(app().currentScreen, int(ResultsScreen));
    const QDomElement q = questionElement(CalendarDates);
    QCOMPARE(q.attribute(attr::usedTime), QStringLiteral("37,25"));
    QCOMPARE(Run::soru(1, attr::cevap), Run::soru(1, attr::dogrucevap));
    // Skipped questions, like empty ones, are stored with an empty answer.
    QCOMPARE(Run::soru(2, attr::cevap), QString());
    QCOMPARE(Run::soru(3, attr::cevap), Run::soru(3, attr::dogrucevap));
    QCOMPARE(Run::soru(4, attr::cevap).toInt(), (run.correct(4) + 1) % 7);
    for (int n = 5; n <= QuestionCount; ++n)
        QCOMPARE(Run::soru(n, attr::cevap), QString());
    auto *fin = qobject_cast<frmCalendarDates_Fin *>(run.f.stage());
    QVERIFY(fin);
    QCOMPARE(fin->score().correctCount, 2);
    QCOMPARE(fin->score().score, 2.0f); // 1 and 3, the second miss is 4
}

void TestCalendarMain::timeUpStoresTheLimit()
{
    Run run;
    QVERIFY(run.w);
    run.answerRight(10);
    // One hundredth of a second before the 60-second limit the stage is still running.
    run.timeIs(59.99);
    QVERIFY(run.w && !run.w->stageEnded());
    run.timeIs(60.0);
    QCOMPARE(app().currentScreen, int(ResultsScreen));
    // At the limit the stage ends by itself, and a whole number of seconds is stored with no
    // decimals.
    QCOMPARE(questionElement(CalendarDates).attribute(attr::usedTime), QStringLiteral("60"));
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(Run::soru(n, attr::cevap), Run::soru(n, attr::dogrucevap));
    QCOMPARE(Run::soru(11, attr::cevap), QString());
}

void TestCalendarMain::backYesWritesNothing()
{
    Run run;
    QVERIFY(run.w);
    run.answerRight(5);
    // BACK and No: the stage goes on with its clock.
    run.timeIs(10);
    ProgramFixture::answerNextBox(BoxAnswer::No);
    ProgramFixture::clickButton(run.w->btnBack());
    // No leaves the stage running with its answers, on question 6.
    QVERIFY(run.w && run.w->clockRunning());
    QCOMPARE(run.w->currentQuestion(), 6);
    const QString firstDate = Run::soru(1, attr::soru);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    ProgramFixture::clickButton(run.w->btnBack());
    ProgramFixture::settle();
    QCOMPARE(app().currentScreen, int(SettingsScreen));
    // The document keeps the abandoned run's dates, with no answer.
    const QDomElement q = questionElement(CalendarDates);
    // Abandoning the stage stores no time and no answers, but keeps the dates that were drawn.
    QVERIFY(!q.hasAttribute(attr::usedTime));
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(item(q, items::Soru, n).attribute(attr::cevap), QString());
    QCOMPARE(item(q, items::Soru, 1).attribute(attr::soru), firstDate);
    // The next start draws new dates.
    ProgramFixture::clickButton(control<SkinButton>(run.f.main(), "btnControl02"));
    run.f.advance(5.01);
    ProgramFixture::settle();
    QVERIFY(qobject_cast<frmCalendarDates_Main *>(run.f.stage()));
    // Both questions 1 and 2 are compared, so the check does not fail if a new draw gives question
    // 1 the same date by chance.
    QVERIFY(Run::soru(1, attr::soru) != firstDate || Run::soru(2, attr::soru) != firstDate);
}

void TestCalendarMain::randomInputSurvives_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<QSize>("screen");
    QTest::newRow("seed 1") << 1 << QSize(1280, 800);
    QTest::newRow("seed 2") << 2 << QSize(1280, 800);
    QTest::newRow("seed 3, narrow") << 3 << QSize(1024, 768);
}

// Random keys, clicks, button presses, pointer moves and waits over the
// competition and results windows, with every question box answered at
// random: every stage ends exactly once, at most one stage window shows, and
// what is stored is always well formed.
void TestCalendarMain::randomInputSurvives()
{
    QFETCH(int, seed);
    QFETCH(QSize, screen);
    Run run({}, screen, std::uint64_t(seed));
    QVERIFY(run.w);
    // Seeded from the data row, so each row repeats the same input sequence.
    std::mt19937 g{std::uint32_t(seed)};
    // Returns a value from 0 to n − 1.
    const auto pick = [&g](int n) { return int(g() % std::uint32_t(n)); };

    // A timer is used because it also fires while a modal box runs its own event loop. About one
    // time in three it leaves an open box unanswered, so boxes also stay open across steps.
    QTimer answerer;
    answerer.setInterval(3);
    connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty() || pick(3) == 0)
            return;
        const auto buttons = box->buttons();
        buttons[pick(int(buttons.size()))]->click();
    });
    answerer.start();

    // Mixes answering digits, digits out of range, Enter, arrows, Shift with a digit, and keys
    // that should do nothing.
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keysList = {
        {Qt::Key_0, Qt::NoModifier},      {Qt::Key_3, Qt::NoModifier},     {Qt::Key_6, Qt::NoModifier},
        {Qt::Key_8, Qt::NoModifier},      {Qt::Key_2, Qt::KeypadModifier}, {Qt::Key_9, Qt::KeypadModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},  {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},  {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_5, Qt::ShiftModifier},  {Qt::Key_Space, Qt::NoModifier}};

    // competitions starts at 1 because the constructor already opened one; results counts each
    // arrival at the results screen.
    int competitions = 1, results = 0;
    int lastScreen = app().currentScreen;
    for (int step = 0; step < 500; ++step) {
        const int screenNow = app().currentScreen;
        // After BACK with Yes the program is on the settings screen; START and the countdown bring
        // a new stage for the loop to work on.
        if (screenNow == SettingsScreen) {
            ProgramFixture::clickButton(control<SkinButton>(run.f.main(), "btnControl02"));
            run.f.advance(5.01);
            ProgramFixture::settle();
        } else if (StageWindow *s = run.f.stage()) {
            switch (pick(7)) {
            case 0: {
                const auto &k = keysList[pick(int(keysList.size()))];
                if (QWidget *t = run.f.main()->focusWidget())
                    QTest::keyClick(t, k.first, k.second);
                break;
            }
            case 1: {
                // A random point in the stage window; the click goes to the widget under it, or to
                // the stage itself, in that widget's own coordinates.
                const QPoint p(pick(s->width()), pick(s->height()));
                QWidget *t = s->childAt(p);
                if (!t)
                    t = s;
                ProgramFixture::click(t, t->mapFrom(s, p));
                break;
            }
            case 2:
                // Waits from 0 to 7.99 seconds; several of these in a row can reach the 60-second
                // limit and end the stage on time.
                run.f.advance(pick(800) / 100.0);
                break;
            case 3: {
                QList<SkinButton *> buttons = s->findChildren<SkinButton *>();
                // Only buttons that are not hidden are candidates.
                buttons.removeIf([](SkinButton *b) { return b->isHidden(); });
                if (!buttons.isEmpty())
                    ProgramFixture::clickButton(buttons[pick(int(buttons.size()))]);
                break;
            }
            case 4:
                if (auto *w = qobject_cast<frmCalendarDates_Main *>(s))
                    QTest::mouseMove(control<CellGrid>(w, "gCevaplar")->viewport(),
                                     QPoint(pick(control<CellGrid>(w, "gCevaplar")->width() + 40), pick(700)));
                break;
            case 5:
                if (auto *w = qobject_cast<frmCalendarDates_Main *>(s))
                    w->answerQuestion(pick(9) - 1);
                break;
            default:
                ProgramFixture::settle();
                break;
            }
        }
        ProgramFixture::settle();

        const int screen = app().currentScreen;
        // After every step the program must be on one of its four screens, with at most one stage
        // window open.
        QVERIFY(screen == SettingsScreen || screen == RecallScreen || screen == ResultsScreen
                || screen == CountdownScreen);
        QVERIFY(run.f.openStageWindows() <= 1);
        if (screen != lastScreen) {
            if (screen == RecallScreen)
                ++competitions;
            if (screen == ResultsScreen) {
                ++results;
                // Results may only follow a running competition.
                QCOMPARE(lastScreen, int(RecallScreen));
                // A missing or unreadable time becomes −1 and fails the range check.
                const double used = numberOr(questionElement(CalendarDates).attribute(attr::usedTime), -1);
                QVERIFY(used >= 0 && used <= 60);
                for (int n = 1; n <= QuestionCount; ++n) {
                    const QString c = Run::soru(n, attr::cevap);
                    // Each stored answer is empty or one digit from 0 to 6, so neither skips nor
                    // out-of-range answers reach the document.
                    QVERIFY(c.isEmpty() || (c.size() == 1 && c[0] >= '0' && c[0] <= '6'));
                }
                QVERIFY(qobject_cast<frmCalendarDates_Fin *>(run.f.stage()));
            }
            lastScreen = screen;
        }
    }
    answerer.stop();
    // Each competition ends in results at most once.
    QVERIFY(results <= competitions);
    qInfo("%d competitions, %d results", competitions, results);
}

// Creates the application and runs every test slot; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestCalendarMain)
#include "test_calendar_main.moc"
