// Stage windows: the clock, the timed FINISH question, BACK, START RECALL STAGE,
// results FINISH, and that every stage hands over exactly once, whatever races
// between a clock tick, an automatic answer and the user.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "app/StageRegistry.h"
#include "platform/NumberText.h"

#include <QSignalSpy>

using namespace tav;
using namespace tav::test;

namespace {

// A stage window of the kit alone, standing in for the successor whose
// openings a test counts: the frame, the clock with its limit, BACK and FINISH
// where a stage of its kind has them, and no material.
class TestStage : public StageWindow {
public:
    TestStage(StageHost *host, QWidget *parent, int category, StageKind kind, int limit)
        : StageWindow(host, parent, category, kind, QStringLiteral("StageCaption2"))
    {
        setTimeLimit(limit);
        if (kind == StageKind::Memorization || kind == StageKind::Competition)
            createBackButton();
        createFinishButton();
        if (kind == StageKind::Memorization)
            createStartRecallButton();
    }

    void drawStageScreen() override
    {
        drawStageFrame();
        if (kind() != StageKind::Results)
            drawClockTab(400);
        finishLayout();
        const int y = height() - 120;
        if (btnBack())
            btnBack()->setGeometry(100, y, 140, 50);
        btnFinish()->setGeometry(300, y, 140, 50);
        if (btnCevabaGec())
            btnCevabaGec()->setGeometry(500, y, 500, 50);
    }
};

// Counts how often the results window of Mental Additions and the recall
// window of Numbers Marathon were opened.
int g_resultsOpened = 0;
int g_recallOpened = 0;

void countOpenings()
{
    registerAllStageWindows();
    registerStageWindow(MentalAddition, ResultsScreen, [](StageHost *h, QWidget *p) {
        ++g_resultsOpened;
        return new TestStage(h, p, MentalAddition, StageKind::Results, 0);
    });
    // Twice the memorization time of the default 60 minutes.
    registerStageWindow(NumbersMarathon, RecallScreen, [](StageHost *h, QWidget *p) {
        ++g_recallOpened;
        return new TestStage(h, p, NumbersMarathon, StageKind::Recall, 7200);
    });
}

} // namespace

class TestStageNavigation : public QObject {
    Q_OBJECT

    // Mental Additions' competition stage (600 s) with the clock at `elapsed`.
    // Windows are held through QPointer: an ended window is destroyed as soon
    // as the event loop runs again, and the tests outlive it.
    QPointer<StageWindow> competitionAt(ProgramFixture &f, double elapsed)
    {
        f.enterFirstStage(MentalAddition);
        QPointer<StageWindow> s = f.stage();
        if (!s)
            return nullptr;
        f.advance(0.5 + elapsed); // the clock starts half a second after the first activation
        return s;
    }

private slots:
    void init()
    {
        countOpenings();
        g_resultsOpened = 0;
        g_recallOpened = 0;
    }

    void finishTicks_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("ticks");
        QTest::newRow("60 s") << 60.0 << 5;
        QTest::newRow("30 s") << 30.0 << 5;
        QTest::newRow("4.6 s") << 4.6 << 5;
        QTest::newRow("3.5 s") << 3.5 << 4;
        QTest::newRow("3.4 s") << 3.4 << 3;
        QTest::newRow("3.2 s") << 3.2 << 3;
        QTest::newRow("2.6 s") << 2.6 << 3;
        QTest::newRow("2.5 s") << 2.5 << 2;
        QTest::newRow("0.3 s") << 0.3 << 0; // the box itself waits at least one tick
    }
    void finishTicks()
    {
        QFETCH(double, left);
        QFETCH(int, ticks);
        QCOMPARE(finishQuestionTicks(600, 600 - left), ticks);
    }

    void timedBoxAnswersItselfAfterItsTicks()
    {
        ProgramFixture f;
        f.start();
        for (int limit : {5, 0}) {
            MsgBoxRequest req;
            req.caption = fixed::messageTitle;
            req.prompt = QStringLiteral("?");
            req.autoClick = true;
            req.tickLimit = limit;
            QStringList captions;
            ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
                for (QAbstractButton *btn : b->buttons())
                    captions << btn->text();
            });
            QCOMPARE(showMessageBox(req), BoxAnswer::No);
            QCOMPARE(req.tickCount, qMax(1, limit));
            QVERIFY(!app().msgBoxOpen);
            captions.sort();
            QCOMPARE(captions, (QStringList{"No", "Yes"}));
        }
        // German interface, the same English buttons.
        control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(1);
        f.main()->comLanguage_Click();
        MsgBoxRequest req;
        req.autoClick = true;
        req.tickLimit = 2;
        req.prompt = getLanguageText("Warning2");
        QStringList captions;
        ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
            for (QAbstractButton *btn : b->buttons())
                captions << btn->text();
        });
        QCOMPARE(showMessageBox(req), BoxAnswer::No);
        captions.sort();
        QCOMPARE(captions, (QStringList{"No", "Yes"}));
        // A user's answer before the limit is kept and nothing clicks later.
        MsgBoxRequest quick;
        quick.autoClick = true;
        quick.tickLimit = 50;
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        QCOMPARE(showMessageBox(quick), BoxAnswer::Yes);
        QVERIFY(quick.tickCount < 50);
    }

    // Tests can tick the open timed box themselves: it answers itself on
    // its last tick, as its timer would have it.
    void timedBoxTickedByHand()
    {
        ProgramFixture f;
        f.start();
        setTimedBoxIntervalOverride(3600 * 1000); // its own timer never comes
        QVERIFY(!tickOpenTimedBox());
        MsgBoxRequest req;
        req.autoClick = true;
        req.tickLimit = 3;
        req.autoClickButton = BoxAnswer::Yes;
        QList<int> counted;
        auto *ticker = new QTimer;
        ticker->setInterval(1);
        QObject::connect(ticker, &QTimer::timeout, [&] {
            if (tickOpenTimedBox())
                counted << req.tickCount;
        });
        ticker->start();
        QCOMPARE(showMessageBox(req), BoxAnswer::Yes);
        delete ticker;
        QCOMPARE(counted, (QList<int>{1, 2, 3}));
        QVERIFY(!app().msgBoxOpen);
        QVERIFY(!tickOpenTimedBox());
    }

    // A window that ends itself inside a modal loop is destroyed only after
    // every modal loop has returned, never under a handler still running.
    void retiredWindowsOutliveModalLoops()
    {
        QPointer<QWidget> w = new QWidget;
        {
            ModalScope outer;
            {
                ModalScope inner;
                QCOMPARE(modalDepth(), 2);
                retireWidget(w);
                QVERIFY(w->isHidden());
                ProgramFixture::settle();
                QVERIFY(w);
            }
            ProgramFixture::settle();
            QVERIFY(w);
        }
        QCOMPARE(modalDepth(), 0);
        ProgramFixture::settle();
        QVERIFY(!w);
    }

    void clockStartsHalfASecondAfterActivation()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(MentalAddition);
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        QVERIFY(s->clockRunning());
        QCOMPARE(s->startTime(), f.clock.seconds() + 0.5 - 0.0); // activation happened at this time
        f.advance(0.3);
        QVERIFY(s->elapsedTime() < 0);
        f.advance(0.21);
        QCOMPARE(s->elapsedTime(), 0.01);
    }

    void finishUnansweredWithTimeLeftGoesOn()
    {
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> s = competitionAt(f, 540); // 60 s left: five ticks
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        QString title, prompt;
        ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
            title = b->windowTitle();
            prompt = b->text();
        });
        ProgramFixture::clickButton(s->btnFinish());
        QCOMPARE(title, QStringLiteral("TAVRELON"));
        QCOMPARE(prompt, getLanguageText("Warning2"));
        ProgramFixture::settle();
        QVERIFY(s);
        QVERIFY(!s->stageEnded());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QVERIFY(!app().msgBoxOpen);
        QCOMPARE(g_resultsOpened, 0);
    }

    void finishYesEndsTheStageOnce()
    {
        ProgramFixture f;
        f.start();
        setDecimalSeparator(QStringLiteral(","));
        QPointer<StageWindow> s = competitionAt(f, 87.456);
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(s->btnFinish());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toInt(), int(ResultsScreen));
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QCOMPARE(g_resultsOpened, 1);
        QCOMPARE(questionElement(MentalAddition).attribute(attr::usedTime), QStringLiteral("87,46"));
        // The retired window is gone once the event loop runs; later ticks change nothing.
        ProgramFixture::settle();
        QVERIFY(!s);
        f.advance(600);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(g_resultsOpened, 1);
        setDecimalSeparator(QStringLiteral("."));
    }

    // 3.2 s left: the question answers No after 3 ticks; the clock still runs
    // and ends the stage 0.2 s later, once.
    void finishNearTheEndAnswersBeforeTheLimit()
    {
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> s = competitionAt(f, 596.8);
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        // The three ticks of the question take three seconds of the stage.
        ProgramFixture::whenBoxOpens([&](QMessageBox *) {
            f.clock.advance(3.0);
            s->clockTick();
        });
        ProgramFixture::clickButton(s->btnFinish()); // answered No by itself
        QVERIFY(s);
        QVERIFY(!s->stageEnded());
        QVERIFY(s->clockRunning());
        f.advance(0.19);
        QCOMPARE(ended.count(), 0);
        f.advance(0.02);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!s);
        QCOMPARE(g_resultsOpened, 1);
        QCOMPARE(questionElement(MentalAddition).attribute(attr::usedTime), QStringLiteral("600"));
    }

    // 4.6 s left: five ticks; the clock reaches its limit while the question is
    // open and stops without ending the stage; the automatic No ends it, once.
    void limitReachedWhileTheQuestionIsOpen()
    {
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> s = competitionAt(f, 595.4);
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        bool stoppedWhileOpen = false;
        ProgramFixture::whenBoxOpens([&](QMessageBox *) {
            f.clock.advance(4.7);
            s->clockTick();
            stoppedWhileOpen = s->timeIsUp() && !s->clockRunning() && !s->stageEnded();
        });
        ProgramFixture::clickButton(s->btnFinish());
        QVERIFY(stoppedWhileOpen);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(g_resultsOpened, 1);
        f.advance(1);
        QVERIFY(!s);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(g_resultsOpened, 1);
    }

    // A question asked with less than half a second left still answers itself.
    void lastHalfSecondQuestionAnswersItself()
    {
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> s = competitionAt(f, 599.7);
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        ProgramFixture::whenBoxOpens([&](QMessageBox *) {
            f.clock.advance(0.4);
            s->clockTick();
        });
        ProgramFixture::clickButton(s->btnFinish());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(g_resultsOpened, 1);
    }

    void backNoChangesNothingYesReturnsToSettings()
    {
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> s = competitionAt(f, 10);
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        ProgramFixture::answerNextBox(BoxAnswer::No);
        ProgramFixture::clickButton(s->btnBack());
        ProgramFixture::settle();
        QVERIFY(s);
        QVERIFY(!s->stageEnded());
        QCOMPARE(app().currentScreen, int(RecallScreen));
        const QString before = questionElement(MentalAddition).attribute(attr::usedTime, "none");
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(s->btnBack());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toInt(), int(SettingsScreen));
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(app().currentCategory, int(MentalAddition));
        QVERIFY(!control<SkinButton>(f.main(), "btnControl02")->isHidden()); // the settings screen is back
        QCOMPARE(questionElement(MentalAddition).attribute(attr::usedTime, "none"), before);
        QCOMPARE(g_resultsOpened, 0);
        ProgramFixture::settle();
        QVERIFY(!s);
    }

    // The time running out under the plain BACK question closes it as No and
    // ends the stage on time, once; the question's answer is never acted on.
    void timeUpUnderTheBackQuestion()
    {
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> s = competitionAt(f, 599);
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        ProgramFixture::whenBoxOpens([&](QMessageBox *) {
            f.clock.advance(2);
            s->clockTick();
        });
        ProgramFixture::clickButton(s->btnBack());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toInt(), int(ResultsScreen));
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QCOMPARE(g_resultsOpened, 1);
    }

    void memorizationEarlyFinishAndTimeUp()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(NumbersMarathon); // 60 minutes
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        QCOMPARE(s->timeLimit(), 3600);
        f.advance(0.5 + 87.456);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(s->btnFinish());
        ProgramFixture::settle();
        QVERIFY(s);
        QVERIFY(s->finishedEarly());
        QVERIFY(!s->stageEnded());
        QVERIFY(s->clockRunning());
        QVERIFY(s->btnFinish()->isHidden());
        QVERIFY(!s->btnCevabaGec()->isHidden());
        QCOMPARE(questionElement(NumbersMarathon).attribute(attr::memTime), QStringLiteral("87.46"));
        // The time-up keeps the stored early time.
        f.advance(3600);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toInt(), int(RecallScreen));
        QVERIFY(!s);
        QCOMPARE(g_recallOpened, 1);
        QCOMPARE(questionElement(NumbersMarathon).attribute(attr::memTime), QStringLiteral("87.46"));
    }

    void memorizationTimeUpStoresTheLimit()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(NumbersMarathon);
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        f.advance(0.5 + 3600);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!s);
        QCOMPARE(questionElement(NumbersMarathon).attribute(attr::memTime), QStringLiteral("3600"));
        QCOMPARE(g_recallOpened, 1);
    }

    void startRecallAndResultsFinish()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(NumbersMarathon);
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        f.advance(10);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(s->btnFinish());
        QVERIFY(s);
        ProgramFixture::clickButton(s->btnCevabaGec());
        QCOMPARE(g_recallOpened, 1);
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QPointer<StageWindow> rec = f.stage();
        QVERIFY(rec && rec != s);
        ProgramFixture::settle();
        QVERIFY(!s);
        f.advance(7200.5);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QVERIFY(!rec);
        QPointer<StageWindow> fin = f.stage();
        QVERIFY(fin);
        QSignalSpy ended(fin.data(), &StageWindow::handedOver);
        ProgramFixture::clickButton(fin->btnFinish());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QVERIFY(!f.stage());
        ProgramFixture::settle();
        QVERIFY(!fin);
    }

    void yesAfterTheLimitOnMemorizationGoesStraightToRecall()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(NumbersMarathon);
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        QSignalSpy ended(s.data(), &StageWindow::handedOver);
        f.advance(0.5 + 3597.6); // 2.4 s left: two ticks
        ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
            f.clock.advance(3);
            s->clockTick();
            for (QAbstractButton *btn : b->buttons())
                if (btn->text() == QLatin1String("Yes"))
                    btn->click();
        });
        ProgramFixture::clickButton(s->btnFinish());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(g_recallOpened, 1);
        QCOMPARE(questionElement(NumbersMarathon).attribute(attr::memTime), QStringLiteral("3600"));
    }
};

QTEST_MAIN(TestStageNavigation)
#include "test_stage_navigation.moc"
