// Mental Calendar Dates from start to finish on the real main window, with
// synthesized keys and clicks, a manual clock and a seeded random source: the
// start screen, the settings (the key 0 is Sunday, the leftmost button
// Sunday, dates with month texts), the countdown, the competition answered by
// buttons and digit keys with skips, a wrong answer and the re-ask of the
// skipped questions, the time-up, the results and back to the settings; then a
// second run with the default settings finished early through the finish
// question; and a run whose draws hit the previous run's dates.

#include "TestSupport.h"

#include "categories/calendar/model/CalendarModel.h"
#include "categories/calendar/ui/CalendarColors.h"
#include "categories/calendar/ui/frmCalendarDates_Fin.h"
#include "categories/calendar/ui/frmCalendarDates_Main.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "platform/Random.h"

#include <QComboBox>

using namespace tav;
using namespace tav::test;
using namespace tav::calendar;

namespace {

QString soru(int q, const QString &attribute)
{
    return item(questionElement(CalendarDates), items::Soru, q).attribute(attribute);
}

int correct(int q)
{
    return soru(q, attr::dogrucevap).toInt();
}

// A key on the keyboard, to whatever has the focus in the main window (the
// offscreen platform leaves no window active after a message box closes; a
// desktop gives the main window back its activation).
void press(ProgramFixture &f, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = f.main()->focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, k, mods);
}

// The digit key that gives weekday w when the key 0 gives keyZeroDay.
Qt::Key digitFor(int w, int keyZeroDay)
{
    return Qt::Key(Qt::Key_0 + (w - keyZeroDay + 7) % 7);
}

void clickQuestion(frmCalendarDates_Main *w, int q)
{
    CellGrid *g = control<CellGrid>(w, "gCevaplar");
    const QPoint p(g->colPos(frmCalendarDates_Main::blockColOf(q) + 1) / 15 + 10,
                   g->rowPos(frmCalendarDates_Main::rowOf(q)) / 15 + 8);
    QTest::mouseMove(g->viewport(), p);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// The draws that give a date: the middle of the slot of each value.
QList<double> drawsFor(const Date &d)
{
    return {(d.year - FirstYear + 0.5) / YearCount, (d.month - FirstMonth + 0.5) / MonthCount,
            (d.day - 1 + 0.5) / monthLength(d.month, d.year)};
}

} // namespace

class TestCalendarE2e : public QObject {
    Q_OBJECT
private slots:
    void competitionToResultsAndBack();
    void secondRunFinishedThroughTheFinishQuestion();
    void nextRunRefusesAPreviousDateAtOrBeforeItsPlace();
};

void TestCalendarE2e::competitionToResultsAndBack()
{
    ProgramFixture f(20240601);
    f.start();
    QCOMPARE(app().currentScreen, int(StartScreen));

    // Settings: two-letter days, leftmost Sunday, the key 0 Sunday, the number
    // cell only, month texts, the timer shown, 5 seconds of concentration.
    f.clickCategory(CalendarDates);
    QCOMPARE(app().currentCategory, int(CalendarDates));
    QCOMPARE(app().currentScreen, int(SettingsScreen));
    const int choice[6] = {2, 7, 7, 2, 2, 1};
    for (int i = 0; i < 6; ++i)
        control<QComboBox>(f.main(), settingsRowName("comSet", i + 1))->setCurrentIndex(choice[i] - 1);
    control<QComboBox>(f.main(), "comSet07")->setCurrentIndex(control<QComboBox>(f.main(), "comSet07")->findText("5"));
    ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02")); // START
    QCOMPARE(app().currentScreen, int(CountdownScreen));
    QCOMPARE(setting(CalendarDates, 3), QStringLiteral("7"));
    QCOMPARE(setting(CalendarDates, 5), QStringLiteral("2"));
    f.advance(4.0);
    QCOMPARE(app().currentScreen, int(CountdownScreen));
    f.advance(1.01);
    QCOMPARE(app().currentScreen, int(RecallScreen));

    QPointer<frmCalendarDates_Main> w = qobject_cast<frmCalendarDates_Main *>(f.stage());
    QVERIFY(w);
    QCOMPARE(w->currentQuestion(), 1);
    QCOMPARE(w->settings().keyZeroDay, 6);
    QVERIFY(w->dateShown().contains(QRegularExpression("^\\d\\d-[A-Z][a-z][a-z]-\\d{4}$")));
    QCOMPARE(control<SkinButton>(w, "btnDates_6")->caption(), QStringLiteral("SU"));
    int leftmost = 0;
    for (int k = 1; k < 7; ++k)
        if (control<SkinButton>(w, QStringLiteral("btnDates_%1").arg(k))->x()
            < control<SkinButton>(w, QStringLiteral("btnDates_%1").arg(leftmost))->x())
            leftmost = k;
    QCOMPARE(leftmost, 6);

    // Questions 1..10 by the weekday buttons, 11..20 by the top-row keys and
    // 21..25 by the keypad (the key 0 is Sunday).
    f.stageTimeIs(1.2);
    for (int q = 1; q <= 10; ++q) {
        QCOMPARE(w->currentQuestion(), q);
        ProgramFixture::clickButton(control<SkinButton>(w, QStringLiteral("btnDates_%1").arg(correct(q))));
    }
    for (int q = 11; q <= 20; ++q)
        press(f, digitFor(correct(q), 6));
    for (int q = 21; q <= 25; ++q)
        press(f, digitFor(correct(q), 6), Qt::KeypadModifier);
    QCOMPARE(w->currentQuestion(), 26);
    // 26 is wrong; 27 and 28 are skipped (Enter, SKIP); 29..40 right.
    ProgramFixture::clickButton(control<SkinButton>(w, QStringLiteral("btnDates_%1").arg((correct(26) + 1) % 7)));
    press(f, Qt::Key_Return);
    ProgramFixture::clickButton(control<SkinButton>(w, "btnSkip"));
    for (int q = 29; q <= 40; ++q)
        press(f, digitFor(correct(q), 6));
    // 60 out of order: back to the lowest empty question, 41.
    clickQuestion(w, 60);
    QCOMPARE(w->currentQuestion(), 60);
    press(f, digitFor(correct(60), 6));
    QCOMPARE(w->currentQuestion(), 41);
    f.stageTimeIs(30.0);
    for (int q = 41; q <= 75; ++q)
        if (q != 60)
            ProgramFixture::clickButton(control<SkinButton>(w, QStringLiteral("btnDates_%1").arg(correct(q))));
    // No empty question is left: the skipped ones come back.
    QCOMPARE(w->currentQuestion(), 27);
    QCOMPARE(w->answerCell(27), QStringLiteral("-1"));
    press(f, digitFor(correct(27), 6));
    QCOMPARE(w->currentQuestion(), 28);
    QVERIFY(!app().msgBoxOpen);

    // The time runs out on question 28.
    f.stageTimeIs(45.5);
    QVERIFY(w && !w->stageEnded());
    f.stageTimeIs(60.0);
    ProgramFixture::settle();
    QCOMPARE(app().currentScreen, int(ResultsScreen));

    // Stored: every answer given, question 28 (still skipped) as "".
    const QDomElement q = questionElement(CalendarDates);
    QCOMPARE(q.attribute(attr::usedTime), QStringLiteral("60"));
    for (int n = 1; n <= QuestionCount; ++n) {
        if (n == 26)
            QCOMPARE(soru(n, attr::cevap), QString::number((correct(26) + 1) % 7));
        else if (n == 28)
            QCOMPARE(soru(n, attr::cevap), QString());
        else
            QCOMPARE(soru(n, attr::cevap), soru(n, attr::dogrucevap));
    }

    // Results: 73 right; 26 of them (1..25 and 27) before the second miss at 28.
    auto *fin = qobject_cast<frmCalendarDates_Fin *>(f.stage());
    QVERIFY(fin);
    QCOMPARE(fin->score().correctCount, 73);
    QCOMPARE(fin->score().score, 26.0f);
    QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 0), QStringLiteral("26"));
    QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(1, 2), QStringLiteral("60.00"));
    QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 2), QStringLiteral("73"));
    CellGrid *g = control<CellGrid>(fin, "gSonuclar");
    const auto display = [g](int n, int col) {
        return g->cell(CellGrid::CellTextDisplay, frmCalendarDates_Fin::reviewRowOf(n), frmCalendarDates_Fin::reviewColOf(n) + col)
            .toString();
    };
    const auto ticked = [g](int n) {
        return !g->cell(CellGrid::CellPicture, frmCalendarDates_Fin::reviewRowOf(n), frmCalendarDates_Fin::reviewColOf(n) + 3)
                    .value<QPixmap>()
                    .isNull();
    };
    for (int n = 1; n <= QuestionCount; ++n) {
        QCOMPARE(display(n, 1), soru(n, attr::soru));
        QCOMPARE(display(n, 2), dayText(correct(n), 2));
        QCOMPARE(ticked(n), n != 26 && n != 28);
    }
    QCOMPARE(display(26, 3), dayText((correct(26) + 1) % 7, 2));
    QCOMPARE(display(28, 3), QStringLiteral("-"));
    QCOMPARE(display(27, 3), QString());

    // FINISH: back to the settings screen, which shows what was chosen.
    ProgramFixture::clickButton(fin->btnFinish());
    ProgramFixture::settle();
    QCOMPARE(app().currentScreen, int(SettingsScreen));
    QCOMPARE(control<QComboBox>(f.main(), "comSet03")->currentIndex(), 6);
}

void TestCalendarE2e::secondRunFinishedThroughTheFinishQuestion()
{
    ProgramFixture f(99);
    f.start();
    f.enterFirstStage(CalendarDates);
    QPointer<frmCalendarDates_Main> w = qobject_cast<frmCalendarDates_Main *>(f.stage());
    QVERIFY(w);
    // Default settings: the key 0 is Monday, the whole row is highlighted.
    QCOMPARE(w->settings().keyZeroDay, 0);
    QCOMPARE(control<CellGrid>(w, "gCevaplar")->cell(CellGrid::CellBackColor, 0, 1).value<QColor>(),
             colors::currentQuestion);
    f.stageTimeIs(3);
    for (int n = 1; n <= 73; ++n)
        press(f, digitFor(correct(n), 0));
    // Questions 74 and 75: 74 wrong by a button, then the last one right; the
    // finish question comes, No keeps question 1, then a new answer to
    // question 1 and Yes.
    ProgramFixture::clickButton(control<SkinButton>(w, QStringLiteral("btnDates_%1").arg((correct(74) + 3) % 7)));
    f.stageTimeIs(42.126);
    ProgramFixture::answerNextBox(BoxAnswer::No);
    press(f, digitFor(correct(75), 0));
    QVERIFY(w && !w->stageEnded());
    QCOMPARE(w->currentQuestion(), 1);
    QCOMPARE(app().currentScreen, int(RecallScreen));
    f.stageTimeIs(44.5);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    press(f, digitFor((correct(1) + 1) % 7, 0)); // question 1 now wrong
    ProgramFixture::settle();
    QCOMPARE(app().currentScreen, int(ResultsScreen));
    QCOMPARE(questionElement(CalendarDates).attribute(attr::usedTime), QStringLiteral("44.5"));
    auto *fin = qobject_cast<frmCalendarDates_Fin *>(f.stage());
    QVERIFY(fin);
    QCOMPARE(fin->score().correctCount, 73);
    QCOMPARE(fin->score().score, 72.0f); // 2..73 before the second miss at 74
    QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(1, 2), QStringLiteral("44.50"));
}

// The question document keeps a run's dates after the run has ended, and the
// next run's generation draws against them: a date the previous run held at
// question 40 is drawn again for questions 1, 40 and 41 of the next run; it is
// refused at 1 and at 40 (still held there), and taken at 41.
void TestCalendarE2e::nextRunRefusesAPreviousDateAtOrBeforeItsPlace()
{
    ProgramFixture f(2024);
    f.start();
    f.enterFirstStage(CalendarDates);
    QPointer<frmCalendarDates_Main> w = qobject_cast<frmCalendarDates_Main *>(f.stage());
    QVERIFY(w);
    QStringList previous;
    for (int n = 1; n <= QuestionCount; ++n)
        previous << soru(n, attr::soru);
    f.stageTimeIs(60); // time-up, then the results and back to the settings
    QPointer<StageWindow> fin = f.stage();
    QVERIFY(qobject_cast<frmCalendarDates_Fin *>(fin));
    ProgramFixture::clickButton(fin->btnFinish());
    ProgramFixture::settle();
    QCOMPARE(app().currentScreen, int(SettingsScreen));
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(soru(n, attr::soru), previous[n - 1]);

    // Dates of neither run, one for each question and one more for each refusal.
    QList<Date> fresh;
    for (int year = 1601; fresh.size() < QuestionCount + 2; ++year) {
        const Date d{1, 1, year};
        if (!previous.contains(dateText(d, false)))
            fresh << d;
    }
    const QString heldText = previous[39];
    const Date held{heldText.left(2).toInt(), heldText.mid(3, 2).toInt(), heldText.right(4).toInt()};
    QCOMPARE(dateText(held, false), heldText);
    QList<double> script;
    int next = 0;
    for (int n = 1; n <= QuestionCount; ++n) {
        if (n == 1 || n == 40 || n == 41)
            script += drawsFor(held);
        if (n != 41)
            script += drawsFor(fresh[next++]);
    }
    ScriptedRandom draws(script);
    rnd::setSource(&draws);
    f.startFromSettings(CalendarDates);
    QVERIFY(qobject_cast<frmCalendarDates_Main *>(f.stage()));
    QCOMPARE(soru(1, attr::soru), dateText(fresh[0], false));
    QCOMPARE(soru(40, attr::soru), dateText(fresh[39], false));
    QCOMPARE(soru(41, attr::soru), heldText);
    QCOMPARE(soru(42, attr::soru), dateText(fresh[40], false));
    for (int n = 1; n <= QuestionCount; ++n)
        QCOMPARE(soru(n, attr::cevap), QString());
    rnd::setSource(&f.random);
}

QTEST_MAIN(TestCalendarE2e)
#include "test_calendar_e2e.moc"
