// REAL-TIME CLOCK TEST (label "realtime"). Every other test moves time by hand;
// here the concentration countdown and a stage clock run on the real monotonic
// clock, so a clock that sleeps through a change of its face, or never wakes,
// is caught. A face may never change before its time, and must have changed at
// most a quarter of a second after it. Lateness is counted only over time in
// which the test itself was running: a loaded machine that holds the whole
// program back, or lets it run only in short bursts, does not fail the test;
// a face is late only when it stays behind while the program keeps getting
// the processor, pass after pass, for a tenth of a second. A 5-second
// countdown opens a 1-minute Calendar Dates stage that must end once, on time,
// and store "60": about 66 seconds.

#include "TestSupport.h"

#include "core/Documents.h"
#include "kit/StageClock.h"
#include "platform/Clock.h"
#include "platform/Rounding.h"

#include <QComboBox>
#include <QPointer>

#include <chrono>
#include <thread>

using namespace tav;
using namespace tav::test;

namespace {

// How late a face may change.
constexpr double lateness = 0.25;
// How long, and over how many passes of the event loop in a row, a face may
// stay behind while the program runs before it counts as late.
constexpr double behindFor = 0.1;
constexpr int passesBehind = 3;
// A longer pause between two passes means the machine held the test back:
// the program had no chance to run, so the count starts again.
constexpr double heldBack = 0.03;

// One look at the program: the time before its waiting events ran, and the
// time after, when the test looks at the faces.
struct Look {
    double before = 0;
    double after = 0;
};

// Follows how long a face has been behind its time while the program ran.
class Behind {
public:
    // True when the face has now been behind for too long a run of passes.
    bool tooLong(const Look &look, bool behindNow)
    {
        const bool wasHeldBack = m_passes > 0 && look.before - m_lastAfter > heldBack;
        m_lastAfter = look.after;
        if (!behindNow || wasHeldBack) {
            m_passes = behindNow ? 1 : 0;
            m_since = look.before;
            return false;
        }
        if (m_passes++ == 0)
            m_since = look.before;
        return m_passes >= passesBehind && look.after - m_since >= behindFor;
    }

private:
    int m_passes = 0;
    double m_since = 0;
    double m_lastAfter = 0;
};

// Lets the program run its due events (timers included), then gives the
// processor away for a moment so that the test does not spin.
Look runEvents()
{
    Look look;
    look.before = clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    look.after = clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return look;
}

// The seconds a countdown of `seconds` started at `start` shows at time t.
int countdownFace(double seconds, double start, double t)
{
    const double remaining = round2(seconds - (t - start));
    return remaining <= 0 ? 0 : nearestInt(remaining);
}

// The seconds a stage clock started at `start` shows at time t (at most the limit).
int stageFace(double start, int limit, double t)
{
    const double n = nearestEven(round2(t - start));
    return n <= 0 ? 0 : std::min(limit, int(n));
}

// The pictures of the stage clock's faces 00:00 .. the limit, as the clock
// panel draws them; which one the panel shows now (-1: none of them).
class StageFaces {
public:
    StageFaces(QSize panel, int limit)
    {
        for (int s = 0; s <= limit; ++s) {
            ClockPanel face(nullptr);
            face.resize(panel);
            face.drawClockText(s < limit ? formatClockText(s) : formatLimitText(limit));
            m_faces << face.persistentImage();
        }
    }

    int shown(const ClockPanel *panel)
    {
        const QImage &now = panel->persistentImage();
        for (int s : {m_last, m_last + 1})
            if (s >= 0 && s < m_faces.size() && m_faces[s] == now)
                return m_last = s;
        for (int s = 0; s < m_faces.size(); ++s)
            if (m_faces[s] == now)
                return m_last = s;
        return -1;
    }

private:
    QList<QImage> m_faces;
    int m_last = 0;
};

} // namespace

class TestRealtimeClock : public QObject {
    Q_OBJECT
private slots:
    void countdownAndStageClockKeepRealTime()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(CalendarDates);
        MainWindow *m = f.main();
        QComboBox *concentration = m->comSet[settingsCount(CalendarDates)];
        const int fiveSeconds = concentration->findText(QStringLiteral("5"));
        QVERIFY(fiveSeconds >= 0);
        concentration->setCurrentIndex(fiveSeconds);
        emit concentration->activated(fiveSeconds);

        clock::setSource(nullptr); // the real monotonic clock from here on
        ProgramFixture::clickButton(m->btnControl02); // START
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        const double countdownStart = m->concentrationStart;
        const double seconds = m->concentrationSeconds;
        QCOMPARE(seconds, 5.0);

        // The countdown: 05 .. 01, then the stage opens by itself at zero.
        Behind countdownBehind;
        for (;;) {
            const Look look = runEvents();
            if (app().currentScreen != CountdownScreen) {
                QVERIFY2(look.after >= countdownStart + seconds - 0.005, "the stage opened early");
                break;
            }
            const int shown = m->countdownShown.toInt();
            const QString at = QStringLiteral("countdown %1 at %2 s").arg(shown).arg(look.after - countdownStart);
            QVERIFY2(shown >= countdownFace(seconds, countdownStart, look.after), qPrintable(at + ": early"));
            QVERIFY2(!countdownBehind.tooLong(look, shown > countdownFace(seconds, countdownStart, look.before - lateness)
                                              || look.before - lateness >= countdownStart + seconds - 0.005),
                     qPrintable(at + ": late"));
        }
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QPointer<StageWindow> stage = f.stage();
        QVERIFY(stage);
        int handOvers = 0;
        connect(stage, &StageWindow::handedOver, this, [&handOvers] { ++handOvers; });

        // The first activation starts the stage clock.
        const double opened = clock::now();
        while (!stage->clockRunning()) {
            runEvents();
            QVERIFY2(clock::now() < opened + 5, "the stage clock did not start");
        }
        const double start = stage->startTime();
        const int limit = stage->timeLimit();
        QCOMPARE(limit, 60);
        StageFaces faces(stage->clockPanel()->size(), limit);

        // The stage clock: 00:00 .. 01:00, then the stage ends by itself.
        Behind clockBehind;
        while (handOvers == 0) {
            const Look look = runEvents();
            if (handOvers > 0) {
                QVERIFY2(look.after >= start + limit - 0.005, "the stage ended early");
                break;
            }
            QVERIFY(stage);
            const int shown = faces.shown(stage->clockPanel());
            const QString at = QStringLiteral("clock %1 at %2 s").arg(shown).arg(look.after - start);
            QVERIFY2(shown >= 0, qPrintable(at + ": a face that is no time"));
            QVERIFY2(shown <= stageFace(start, limit, look.after), qPrintable(at + ": early"));
            QVERIFY2(!clockBehind.tooLong(look, shown < stageFace(start, limit, look.before - lateness)
                                          || look.before - lateness >= start + limit - 0.005),
                     qPrintable(at + ": late"));
        }

        // Once, on to the results, with the full minute stored.
        const double ended = clock::now();
        while (clock::now() < ended + 0.5)
            runEvents();
        QCOMPARE(handOvers, 1);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QVERIFY(f.stage() && f.stage() != stage);
        QCOMPARE(questionElement(CalendarDates).attribute(QStringLiteral("used_time")), QStringLiteral("60"));
    }
};

QTEST_MAIN(TestRealtimeClock)
#include "test_realtime_clock.moc"
