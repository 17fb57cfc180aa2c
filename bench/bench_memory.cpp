// Memory and wake-up figures of the real program (offscreen, 1280 x 800, a
// manual clock and a seeded random source), driven through the main window
// the way a competitor goes:
//  * resident memory on the start screen;
//  * for every category, resident memory at each of its stages (the peak of
//    the run is reported), and how long the first stage window takes to open
//    and paint at the end of the countdown;
//  * Speed Cards run five times over: resident memory after each round;
//  * processor time while the countdown runs and while a stage clock runs,
//    with the real clock, over a given number of seconds.
//
//   bench_memory [--idle-seconds N]   (default 30; 0 skips the idle figures)

#include "BenchUtil.h"
#include "TestSupport.h"

#include "app/MainWindow.h"
#include "core/Documents.h"
#include "kit/StageWindow.h"
#include "platform/NumberText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace tav;
using namespace tav::test;
using tav::bench::ms;

namespace {

// Resident set size in megabytes (/proc/self/status).
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Processor seconds used by the process so far.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

const char *stageName(int screen)
{
    switch (screen) {
    case MemorizationScreen: return "memorization";
    case RecallScreen: return "recall/competition";
    case ResultsScreen: return "results";
    default: return "?";
    }
}

// Lets queued events run and retired windows go, as the program's event loop
// does between two inputs.
void idle()
{
    ProgramFixture::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From the settings screen through every stage and back; returns the peak.
double runCategory(ProgramFixture &f, int category, bool print, double *openMs = nullptr)
{
    MainWindow *m = f.main();
    if (app().currentCategory != category) {
        if (app().currentCategory != 0) {
            f.clickButton(m->commandButton(1)); // BACK to the start screen
        }
        f.clickCategory(category);
        if (category == NamesFaces)
            f.clickButton(m->commandButton(1));
    }
    f.clickButton(m->commandButton(2)); // START: the countdown
    // The shortest countdown lasts five seconds; the sheets a category needs
    // are decoded meanwhile. A moment of real time stands for it here.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
        std::printf("      countdown with the sheets decoded: %.1f MB\n", residentMb());
    const double seconds = numberOr(setting(category, settingsCount(category)), 60);
    f.clock.advance(seconds + 0.01);
    // The countdown's last tick opens the first stage window; its first
    // activation and paint follow in the event loop.
    QElapsedTimer t;
    t.start();
    m->trmSure_Timer();
    const double opened = ms(t);
    ProgramFixture::settle();
    const double activated = ms(t);
    if (StageWindow *s = f.stage())
        s->repaint();
    if (openMs)
        *openMs = ms(t);
    if (qEnvironmentVariableIsSet("BENCH_SPLIT"))
        std::printf("      opened %.1f ms, activated %.1f ms, painted %.1f ms\n", opened, activated - opened,
                    ms(t) - activated);

    double peak = residentMb();
    for (int guard = 0; guard < 4 && f.stage(); ++guard) {
        StageWindow *s = f.stage();
        const int screen = app().currentScreen;
        const double rss = residentMb();
        peak = std::max(peak, rss);
        if (print)
            std::printf("    %-20s %7.1f MB\n", stageName(screen), rss);
        if (s->kind() == StageKind::Results) {
            f.clickButton(s->btnFinish());
        } else {
            f.advance(s->timeLimit() + 1);
            f.advance(0.01);
        }
        idle();
    }
    return peak;
}

// Runs the event loop for the given time, as the program idles between inputs.
void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

double idleCpuPercent(double seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double c0 = cpuSeconds();
    runFor(seconds);
    return 100.0 * (cpuSeconds() - c0) / (double(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    double idleSeconds = 30;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--idle-seconds")
            idleSeconds = QByteArray(argv[i + 1]).toDouble();

    std::printf("resident memory (offscreen, 1280 x 800)\n");
    {
        ProgramFixture f;
        f.start();
        ProgramFixture::settle();
        std::printf("  start screen:          %7.1f MB (aim < 50)\n", residentMb());

        std::printf("  Speed Cards, five rounds (aim: every stage < 85 MB, no growth)\n");
        for (int round = 1; round <= 5; ++round) {
            double openMs = 0;
            const double peak = runCategory(f, SpeedCards, false, &openMs);
            std::printf("    round %d: peak %7.1f MB, back on the settings screen %7.1f MB; "
                        "memorization opened in %.1f ms (aim < 15)\n",
                        round, peak, residentMb(), openMs);
            if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
                std::printf("      widgets alive: %d\n", int(QApplication::allWidgets().size()));
        }

        std::printf("  every category, one run each\n");
        for (int c = 1; c <= 8; ++c) {
            std::printf("  %s\n", qPrintable(categoryElementName(c)));
            double openMs = 0;
            const double peak = runCategory(f, c, true, &openMs);
            std::printf("    peak of the run      %7.1f MB; first stage window at the end of the countdown: %.1f ms\n",
                        peak, openMs);
        }

    }

    if (idleSeconds > 0) {
        // The real clock: the timers wake as they would for a competitor.
        std::printf("processor time while idle, real clock, %.0f s each (aim < 0.5 %% of a core)\n", idleSeconds);
        ProgramFixture f;
        clock::setSource(nullptr);
        f.start();
        ProgramFixture::settle();
        MainWindow *m = f.main();
        f.clickCategory(SpeedCards);
        // The longest concentration time, so the countdown runs all along.
        settingsElement(SpeedCards).setAttribute(settingName(settingsCount(SpeedCards)), QStringLiteral("60"));
        f.clickButton(m->commandButton(2));
        std::printf("  countdown running:     %6.2f %%\n", idleCpuPercent(std::min(idleSeconds, 55.0)));
        // Wait for the memorization stage (the countdown ends by itself).
        while (!f.stage())
            runFor(0.1);
        runFor(1);
        std::printf("  stage clock running:   %6.2f %%\n", idleCpuPercent(idleSeconds));
    }
    return 0;
}
