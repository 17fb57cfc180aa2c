// The stage contract, the same for every stage window of every category, over
// one table of the stages: the time-up at the limit, the timed FINISH question
// (answered No, or left open while the time runs out), BACK, START RECALL
// STAGE after an early finish, and FINISH on the results; every ending hands
// the screen over exactly once, to the right window, storing the stage's time
// as the rules say. What a category stores beside its times, and how its
// window looks meanwhile, is tested with the category.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "kit/StageClock.h"
#include "platform/NumberText.h"


using namespace tav;
using namespace tav::test;

namespace {

// Which stages a case runs on.
enum StageSet { Timed, WithBack, Memorization, Results };

// One stage of a category, with the program's default settings: its screen,
// its time limit (0 for the results), the clock's face at the limit, the
// attribute its time goes to, whether it has BACK, and the window that
// follows it ("" for the settings screen).
struct Stage {
    const char *name;
    int category;
    int screen;
    int limit;
    const char *face;
    const QString *timeAttribute;
    bool back;
    const char *next;
};

const Stage kStages[] = {
    {"Speed Cards memorization", SpeedCards, MemorizationScreen, 300, "05:00", &attr::memTime, true,
     "frmSpeedCards_Rec"},
    {"Speed Cards recall", SpeedCards, RecallScreen, 300, "05:00", &attr::recTime, false, "frmSpeedCards_Fin"},
    {"Speed Cards results", SpeedCards, ResultsScreen, 0, "", nullptr, false, ""},
    {"Numbers Marathon memorization", NumbersMarathon, MemorizationScreen, 3600, "60:00", &attr::memTime, true,
     "frmNumberMrth_Rec"},
    {"Numbers Marathon recall", NumbersMarathon, RecallScreen, 7200, "2:00:00", &attr::recTime, false,
     "frmNumberMrth_Fin"},
    {"Numbers Marathon results", NumbersMarathon, ResultsScreen, 0, "", nullptr, false, ""},
    {"Binary Digits memorization", BinaryDigits, MemorizationScreen, 1800, "30:00", &attr::memTime, true,
     "frmBinary_Rec"},
    {"Binary Digits recall", BinaryDigits, RecallScreen, 3600, "1:00:00", &attr::recTime, false, "frmBinary_Fin"},
    {"Binary Digits results", BinaryDigits, ResultsScreen, 0, "", nullptr, false, ""},
    {"Names and Faces memorization", NamesFaces, MemorizationScreen, 900, "15:00", &attr::memTime, true,
     "frmNamesFaces_Rec"},
    {"Names and Faces recall", NamesFaces, RecallScreen, 1800, "30:00", &attr::recTime, true, "frmNamesFaces_Fin"},
    {"Names and Faces results", NamesFaces, ResultsScreen, 0, "", nullptr, false, ""},
    {"Mental Additions competition", MentalAddition, RecallScreen, 600, "10:00", &attr::usedTime, true,
     "frmMentalAddition_Fin"},
    {"Mental Additions results", MentalAddition, ResultsScreen, 0, "", nullptr, false, ""},
    {"Mental Multiplications competition", MentalMultiplication, RecallScreen, 900, "15:00", &attr::usedTime, true,
     "frmMentalMultiplication_Fin"},
    {"Mental Multiplications results", MentalMultiplication, ResultsScreen, 0, "", nullptr, false, ""},
    {"Mental Square Roots competition", MentalSquareRoot, RecallScreen, 900, "15:00", &attr::usedTime, true,
     "frmMentalSquareRoot_Fin"},
    {"Mental Square Roots results", MentalSquareRoot, ResultsScreen, 0, "", nullptr, false, ""},
    {"Calendar Dates competition", CalendarDates, RecallScreen, 60, "01:00", &attr::usedTime, true,
     "frmCalendarDates_Fin"},
    {"Calendar Dates results", CalendarDates, ResultsScreen, 0, "", nullptr, false, ""},
};

// The table's rows for a case: the stage's index in kStages.
void addStages(StageSet set)
{
    QTest::addColumn<int>("stage");
    for (int i = 0; i < int(std::size(kStages)); ++i) {
        const Stage &s = kStages[i];
        const bool timed = s.screen != ResultsScreen;
        const bool wanted = set == Timed          ? timed
                            : set == WithBack     ? s.back
                            : set == Memorization ? s.screen == MemorizationScreen
                                                  : !timed;
        if (wanted)
            QTest::newRow(s.name) << i;
    }
}

// The screen that follows a stage when its time is up or it is finished.
int nextScreen(const Stage &s)
{
    return s.screen == MemorizationScreen ? RecallScreen : s.screen == RecallScreen ? ResultsScreen : SettingsScreen;
}

QString className(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className()).remove(QStringLiteral("tav::"));
}

// Which of a window's controls show.
QList<bool> controlsShown(const QWidget *w)
{
    QList<bool> shown;
    for (const QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        shown << !c->isHidden();
    return shown;
}

// The clock's face for an elapsed time, in the face's own form.
QString faceAt(const Stage &s, double elapsed)
{
    return QString::fromLatin1(s.face).count(QLatin1Char(':')) == 2 ? formatHourClockText(elapsed)
                                                                      : formatClockText(elapsed);
}

QString storedTime(const Stage &s)
{
    return questionElement(s.category).attribute(*s.timeAttribute, QStringLiteral("(none)"));
}

} // namespace

class TestStageContract : public QObject {
    Q_OBJECT

    const Stage &stage() const
    {
        QFETCH(int, stage);
        return kStages[stage];
    }

    // Starts the program and walks into the stage with the default settings:
    // the category's first stage, then on through every earlier stage's time-up.
    QPointer<StageWindow> open(ProgramFixture &f, const Stage &s)
    {
        f.start();
        f.enterFirstStage(s.category);
        while (f.stage() && app().currentScreen < s.screen)
            f.stageTimeIs(f.stage()->timeLimit());
        QPointer<StageWindow> w = f.stage();
        if (!w || app().currentScreen != s.screen)
            return nullptr;
        return w;
    }

    // The stage has handed over, once, to its successor (or to the settings
    // screen), and its window is gone once the events have run.
    void verifyHandedOverOnce(ProgramFixture &f, const Stage &s, QPointer<StageWindow> &w)
    {
        QVERIFY(!w || w->stageEnded());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(app().currentCategory, s.category);
        QCOMPARE(app().currentScreen, nextScreen(s));
        if (*s.next) {
            QVERIFY(f.stage());
            QCOMPARE(className(f.stage()), QString::fromLatin1(s.next));
            QCOMPARE(f.openStageWindows(), 1);
        } else {
            QCOMPARE(f.stage(), nullptr);
            QCOMPARE(f.openStageWindows(), 0);
            QVERIFY(!control<SkinButton>(f.main(), "btnControl02")->isHidden()); // the settings screen is back
        }
        ProgramFixture::settle();
        QVERIFY(!w);
        // Nothing more happens later.
        f.advance(1);
        QCOMPARE(app().currentScreen, nextScreen(s));
        QCOMPARE(f.openStageWindows(), *s.next ? 1 : 0);
    }

private slots:
    void timeUpHandsOverOnce_data() { addStages(Timed); }
    // The clock reaches the limit with no question open: the stage ends in
    // that tick, its time stored as the limit.
    void timeUpHandsOverOnce()
    {
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        QCOMPARE(w->timeLimit(), s.limit);
        QVERIFY(w->clockRunning());
        f.stageTimeIs(s.limit - 0.01);
        QVERIFY(w && !w->stageEnded());
        QVERIFY(clockShows(w, QString::fromLatin1(s.face)));
        QCOMPARE(storedTime(s), QStringLiteral("(none)"));
        f.stageTimeIs(s.limit);
        QCOMPARE(storedTime(s), QString::number(s.limit));
        verifyHandedOverOnce(f, s, w);
    }

    void finishAnsweredNoGoesOn_data() { addStages(Timed); }
    // FINISH answered No: the stage runs on, its clock counting through the
    // question, nothing stored, nothing changed on the window.
    void finishAnsweredNoGoesOn()
    {
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        f.stageTimeIs(40);
        const QList<bool> shownBefore = controlsShown(w);
        QString prompt;
        ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            prompt = box->text();
            f.stageTimeIs(w, 43);
            ProgramFixture::answerBox(box, BoxAnswer::No);
        });
        ProgramFixture::clickButton(w->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(prompt, getLanguageText(QStringLiteral("Warning2")));
        QVERIFY(w);
        QVERIFY(!w->stageEnded());
        QVERIFY(!w->finishedEarly());
        QVERIFY(w->clockRunning());
        QVERIFY(!app().msgBoxOpen);
        QCOMPARE(f.stage(), w.data());
        QCOMPARE(app().currentScreen, s.screen);
        QCOMPARE(storedTime(s), QStringLiteral("(none)"));
        QCOMPARE(controlsShown(w), shownBefore);
        QCOMPARE(w->elapsedTime(), 43.0);
        QVERIFY(clockShows(w, faceAt(s, 43)));
    }

    void limitPassesWhileFinishIsOpen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("stage");
        const QList<QPair<const char *, int>> answers = {
            {"Yes", int(BoxAnswer::Yes)}, {"No", int(BoxAnswer::No)}, {"left to answer itself", 0}};
        for (const auto &[answerName, answer] : answers)
            for (int i = 0; i < int(std::size(kStages)); ++i)
                if (kStages[i].screen != ResultsScreen)
                    QTest::addRow("%s, %s", kStages[i].name, answerName) << answer << i;
    }
    // The limit passes while the FINISH question is open: the clock stops on
    // the limit and the stage waits; whatever the answer, it then ends once
    // with the limit stored (an early finish after the limit is capped at it).
    void limitPassesWhileFinishIsOpen()
    {
        QFETCH(int, answer);
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        f.stageTimeIs(s.limit - 3); // three ticks: the box answers itself after them
        bool held = false;
        bool faceAtLimit = false;
        int screenMeanwhile = -1;
        ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            f.stageTimeIs(w, s.limit + 0.4);
            held = w && !w->stageEnded() && !w->clockRunning() && w->timeIsUp();
            faceAtLimit = w && clockShows(w, QString::fromLatin1(s.face));
            screenMeanwhile = app().currentScreen;
            if (answer)
                ProgramFixture::answerBox(box, BoxAnswer(answer));
        });
        ProgramFixture::clickButton(w->btnFinish());
        ProgramFixture::settle();
        QVERIFY(held);
        QVERIFY(faceAtLimit);
        QCOMPARE(screenMeanwhile, s.screen);
        QCOMPARE(storedTime(s), QString::number(s.limit));
        verifyHandedOverOnce(f, s, w);
    }

    void backNoGoesOnYesReturnsToTheSettings_data() { addStages(WithBack); }
    // BACK asks its plain question: No changes nothing; Yes returns to the
    // category's settings screen, storing no time.
    void backNoGoesOnYesReturnsToTheSettings()
    {
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        f.stageTimeIs(30);
        QString prompt;
        ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            prompt = box->text();
            ProgramFixture::answerBox(box, BoxAnswer::No);
        });
        ProgramFixture::clickButton(w->btnBack());
        ProgramFixture::settle();
        QCOMPARE(prompt, getLanguageText(QStringLiteral("Warning1")));
        QVERIFY(w && !w->stageEnded());
        QVERIFY(w->clockRunning());
        QCOMPARE(f.stage(), w.data());
        QCOMPARE(app().currentScreen, s.screen);

        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(w->btnBack());
        QCOMPARE(storedTime(s), QStringLiteral("(none)"));
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(app().currentCategory, s.category);
        QCOMPARE(f.stage(), nullptr);
        QCOMPARE(f.openStageWindows(), 0);
        QVERIFY(!control<SkinButton>(f.main(), "btnControl02")->isHidden());
        ProgramFixture::settle();
        QVERIFY(!w);
    }

    void timeUpWhileBackIsOpen_data() { addStages(WithBack); }
    // The time runs out under the BACK question: the question closes as No and
    // the stage ends on time, once; its answer is never acted on.
    void timeUpWhileBackIsOpen()
    {
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        f.stageTimeIs(s.limit - 1);
        bool boxWasOpen = false;
        ProgramFixture::whenBoxOpens([&](QMessageBox *) {
            boxWasOpen = true;
            f.stageTimeIs(w, s.limit);
        });
        ProgramFixture::clickButton(w->btnBack());
        ProgramFixture::settle();
        QVERIFY(boxWasOpen);
        QCOMPARE(storedTime(s), QString::number(s.limit));
        verifyHandedOverOnce(f, s, w);
    }

    void startRecallStageAfterAnEarlyFinish_data() { addStages(Memorization); }
    // Yes to FINISH during memorization stores the time and offers START
    // RECALL STAGE while the clock runs on; the button opens the recall stage
    // at once, keeping the time stored.
    void startRecallStageAfterAnEarlyFinish()
    {
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        f.stageTimeIs(47.5);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(w->btnFinish());
        QCOMPARE(storedTime(s), QStringLiteral("47.5"));
        QVERIFY(w && w->finishedEarly());
        QVERIFY(!w->stageEnded());
        QVERIFY(w->clockRunning());
        QVERIFY(w->btnBack()->isHidden());
        QVERIFY(w->btnFinish()->isHidden());
        QVERIFY(!w->btnCevabaGec()->isHidden());
        f.stageTimeIs(60);
        ProgramFixture::clickButton(w->btnCevabaGec());
        QCOMPARE(storedTime(s), QStringLiteral("47.5"));
        verifyHandedOverOnce(f, s, w);
    }

    void resultsFinishReturnsToTheSettings_data() { addStages(Results); }
    // FINISH on the results asks nothing and returns to the settings screen;
    // the run's element stays as the results left it.
    void resultsFinishReturnsToTheSettings()
    {
        const Stage &s = stage();
        ProgramFixture f;
        QPointer<StageWindow> w = open(f, s);
        QVERIFY(w);
        QVERIFY(w->btnFinish());
        QVERIFY(!w->clockPanel());
        const QDomElement run = questionElement(s.category);
        const QString document = elementText(run);
        ProgramFixture::clickButton(w->btnFinish());
        QCOMPARE(elementText(run), document);
        verifyHandedOverOnce(f, s, w);
    }
};

QTEST_MAIN(TestStageContract)
#include "test_stage_contract.moc"
