// Memory and wake-up figures of the real program (offscreen, 1280 x 800, a
// manual clock and a seeded random source), driven through the main window
// the way a competitor goes:
//  * resident memory on a fresh start screen;
//  * a session that runs all eight categories one after the other, each
//    through every stage: resident memory on the settings screen before and
//    after each run, every stage's peak, and the start screen at the end of
//    the session against the fresh start;
//  * Speed Cards run five times more: resident memory after each round;
//  * the question document: each category's element, which keeps its last
//    run until the category's next run; the memory aims allow for it;
//  * processor time and wake-ups of the main thread while the countdown runs
//    and while each kind of stage waits for input, with the real clock.
// Every figure prints its aim beside it (the memory aims after the document's
// figure, which they allow for).
//
//   bench_memory [--idle-seconds N] [--idle-only]
//       N: seconds of each idle figure (default 20; 0 skips them);
//       --idle-only skips the memory figures.
//   BENCH_DEBUG=1: also how memory divides at each step and what woke the
//   main thread; BENCH_SPLIT=1: the parts of each first stage opening.

#include "BenchUtil.h"
#include "TestSupport.h"

#include "app/MainWindow.h"
#include "core/Documents.h"
#include "kit/CaretRest.h"
#include "kit/StageWindow.h"
#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QStyleHints>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tav;
using namespace tav::test;
using tav::bench::cpuSeconds;
using tav::bench::ms;
using tav::bench::statusField;

namespace {

bool debugOn()
{
    return qEnvironmentVariableIsSet("BENCH_DEBUG");
}

double residentMb()
{
    return statusField("VmRSS");
}

// How resident memory divides (mapped files, anonymous memory; of the heap:
// in use, kept free, large blocks mapped on their own).
void debugMemory(const char *when)
{
    if (!debugOn())
        return;
#if defined(__GLIBC__)
    const struct mallinfo2 mi = mallinfo2();
    std::printf("      %s: resident %.1f MB (files %.1f, anonymous %.1f); heap in use %.1f MB, free %.1f MB, "
                "large blocks %.1f MB\n",
                when, residentMb(), statusField("RssFile"), statusField("RssAnon"), mi.uordblks / 1048576.0,
                mi.fordblks / 1048576.0, mi.hblkhd / 1048576.0);
#endif
}

// Resident kilobytes by mapping: each file by name; anonymous mappings by
// their name ([heap], [stack]) or together as "anonymous". For the debug
// listing of what a session leaves resident over a fresh start.
std::map<QString, double> residentByMapping()
{
    std::map<QString, double> kb;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return kb;
    QString current;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 5 && words[0].contains('-') && !words[0].endsWith(':'))
            current = words.size() >= 6 ? QString::fromLocal8Bit(words[5]) : QStringLiteral("anonymous");
        else if (words.size() >= 2 && words[0] == "Rss:")
            kb[current] += words[1].toDouble();
    }
    return kb;
}

// Kilobytes of the skin sheet's pixels resident in the process: the sheet is
// painted from where it lies in the program file, so only the pages of the
// pieces painted so far are read in.
double skinSheetResidentKb()
{
    const QImage &sheet = pictures::skinSheet();
    const long page = sysconf(_SC_PAGESIZE);
    const auto begin = quintptr(sheet.constBits()) / page;
    const auto end = (quintptr(sheet.constBits()) + quintptr(sheet.sizeInBytes()) + page - 1) / page;
    const int fd = open("/proc/self/pagemap", O_RDONLY);
    if (fd < 0)
        return -1;
    double kb = 0;
    for (quintptr p = begin; p < end; ++p) {
        quint64 entry = 0;
        if (pread(fd, &entry, sizeof entry, off_t(p * sizeof entry)) == sizeof entry && (entry >> 63))
            kb += page / 1024.0;
    }
    close(fd);
    return kb;
}

void debugMappingGrowth(const std::map<QString, double> &before)
{
    if (!debugOn())
        return;
    std::printf("      skin sheet resident: %.0f kB\n", skinSheetResidentKb());
    std::vector<std::pair<double, QString>> grown;
    for (const auto &[name, kb] : residentByMapping()) {
        const auto it = before.find(name);
        const double delta = kb - (it == before.end() ? 0.0 : it->second);
        if (std::abs(delta) >= 64)
            grown.emplace_back(delta, name);
    }
    std::sort(grown.rbegin(), grown.rend());
    for (const auto &[delta, name] : grown)
        std::printf("      %+8.0f kB  %s\n", delta, qPrintable(name));
}

// What a category's element of the question document holds now, in MB of
// heap: its last run's questions, answers and times, kept until the
// category's next run overwrites them (0 before its first run). Measured as
// the heap a deep copy of the element takes, so it disturbs the heap: measure
// after the other figures.
double elementMb(int category)
{
#if defined(__GLIBC__)
    const QDomElement e =
        app().questionDoc.documentElement().firstChildElement(categoryElementName(category));
    if (e.isNull())
        return 0.0;
    const size_t before = mallinfo2().uordblks;
    const QDomNode copy = e.cloneNode(true);
    const size_t after = mallinfo2().uordblks;
    return after > before ? double(after - before) / 1048576.0 : 0.0;
#else
    (void)category;
    return 0.0;
#endif
}

// The peak of resident memory since the last resetPeak() (the kernel's high
// water mark); the present figure when the mark cannot be reset.
bool g_peakResets = true;
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    g_peakResets = f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}
double peakMb()
{
    return g_peakResets ? statusField("VmHWM") : residentMb();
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
    for (int i = 0; i < 3; ++i) {
        ProgramFixture::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct StagePeak {
    int category = 0;
    int screen = 0;
    double at = 0;   // resident once the stage was up
    double peak = 0; // highest resident from its opening to its hand-over
};

// From the category's settings screen through every stage and back to it.
// Returns each stage's figures; *openMs: the first stage window's opening;
// *startMs: the main thread's processor time from START until the countdown
// shows and the first stage is made ready.
std::vector<StagePeak> runCategory(ProgramFixture &f, int category, double *openMs = nullptr,
                                   double *startMs = nullptr)
{
    MainWindow *m = f.main();
    std::vector<StagePeak> stages;
    resetPeak();
    const double cpu0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    f.clickButton(m->commandButton(2)); // START: the countdown
    // The shortest countdown lasts five seconds; the sheets a category needs
    // are decoded meanwhile. A moment of real time stands for it here.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (startMs)
        *startMs = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0) * 1000.0;
    debugMemory("countdown with the sheets decoded");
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

    for (int guard = 0; guard < 4 && f.stage(); ++guard) {
        StageWindow *s = f.stage();
        StagePeak p{category, app().currentScreen, residentMb(), 0};
        if (s->kind() == StageKind::Results) {
            f.clickButton(s->btnFinish());
        } else {
            f.advance(s->timeLimit() + 1);
            f.advance(0.01);
        }
        // The stage's peak: from its opening (or the end of the one before)
        // to its hand-over, its successor's load included.
        p.peak = std::max(peakMb(), p.at);
        resetPeak();
        stages.push_back(p);
        idle();
    }
    return stages;
}

// The category's settings screen, from the start screen.
void openSettings(ProgramFixture &f, int category)
{
    f.clickCategory(category);
    if (category == NamesFaces)
        f.clickButton(f.main()->commandButton(1)); // CONTINUE after the introduction
    idle();
}

// Back from a settings screen to the start screen.
void backToStart(ProgramFixture &f)
{
    f.clickButton(f.main()->commandButton(1));
    idle();
}

// Runs the event loop for the given time, as the program idles between inputs.
void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the timer events the main thread delivers (and, for the debug
// listing, the paints), by receiver.
class WakeCounter : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Timer && o->thread() == thread()) {
            ++timers;
            QString who = QString::fromLatin1(o->metaObject()->className());
            if (o->parent())
                who += QStringLiteral(" in ") + QString::fromLatin1(o->parent()->metaObject()->className());
            ++byReceiver[who];
        } else if (e->type() == QEvent::Paint) {
            ++byReceiver[QStringLiteral("paint of ") + QString::fromLatin1(o->metaObject()->className())
                         + QLatin1Char(' ') + o->objectName()];
        }
        return false;
    }
    int timers = 0;
    QHash<QString, int> byReceiver;
};

// The main thread's processor time spent in each kind of event it handles
// (outermost events only: a paint inside an update request counts with the
// request), for the debug listing of what an idle stage spends its time on.
QHash<QString, double> *g_eventCpu = nullptr;

class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!g_eventCpu || m_depth > 0 || receiver->thread() != thread())
            return QApplication::notify(receiver, event);
        ++m_depth;
        // Named first: the event may delete its receiver.
        const QString key = QStringLiteral("event %1 to %2")
                                .arg(int(event->type()))
                                .arg(QString::fromLatin1(receiver->metaObject()->className()));
        const double c0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const bool done = QApplication::notify(receiver, event);
        (*g_eventCpu)[key] += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0;
        --m_depth;
        return done;
    }

private:
    int m_depth = 0;
};

struct IdleFigure {
    double cpuPercent = 0;
    double timersPerSecond = 0;
    double wakesPerSecond = 0;
};

// Processor time (percent of one core) and the main thread's wake-ups a
// second while the program waits for input for the given time.
IdleFigure idleFigure(double seconds)
{
    WakeCounter counter;
    qApp->installEventFilter(&counter);
    QHash<QString, double> eventCpu;
    if (debugOn())
        g_eventCpu = &eventCpu;
    const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double switches0 = statusField("voluntary_ctxt_switches", 1.0);
    QElapsedTimer wall;
    wall.start();
    const double c0 = cpuSeconds();
    runFor(seconds);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    IdleFigure f;
    f.cpuPercent = 100.0 * (cpuSeconds() - c0) / elapsed;
    f.wakesPerSecond = (statusField("voluntary_ctxt_switches", 1.0) - switches0) / elapsed;
    f.timersPerSecond = counter.timers / elapsed;
    qApp->removeEventFilter(&counter);
    g_eventCpu = nullptr;
    if (debugOn()) {
        const double threadTotal = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
        double inEvents = 0;
        for (auto it = eventCpu.cbegin(); it != eventCpu.cend(); ++it) {
            inEvents += it.value();
            if (it.value() / elapsed >= 20e-6)
                std::printf("      %6.3f ms/s  %s\n", 1000 * it.value() / elapsed, qPrintable(it.key()));
        }
        std::printf("      main thread %.3f ms/s, of which %.3f ms/s in events; whole process %.3f ms/s\n",
                    1000 * threadTotal / elapsed, 1000 * inEvents / elapsed, 10 * f.cpuPercent);
        std::vector<std::pair<int, QString>> who;
        for (auto it = counter.byReceiver.cbegin(); it != counter.byReceiver.cend(); ++it)
            who.emplace_back(it.value(), it.key());
        std::sort(who.rbegin(), who.rend());
        for (const auto &[n, name] : who)
            std::printf("      %6.1f /s  %s\n", n / elapsed, qPrintable(name));
    }
    return f;
}

void printIdle(const char *what, const IdleFigure &f)
{
    std::printf("  %-50s %6.2f %% (aim < 0.5)   timer events %4.1f /s, main-thread wake-ups %4.1f /s\n", what,
                f.cpuPercent, f.timersPerSecond, f.wakesPerSecond);
}

// On the real clock, from a fresh start to the category's countdown lasting
// the given seconds.
void startCountdownOnRealClock(ProgramFixture &f, int category, const char *countdownSeconds)
{
    clock::setSource(nullptr);
    f.start();
    ProgramFixture::settle();
    openSettings(f, category);
    settingsElement(category).setAttribute(settingName(settingsCount(category)),
                                           QString::fromLatin1(countdownSeconds));
    f.clickButton(f.main()->commandButton(2));
}

// The real clock from the settings screen to the category's first stage
// (after the shortest countdown), its window active as a competitor's is;
// then the idle figures of that stage: for a few seconds right after it
// opened (an answer caret still blinks), and once it has waited longer than
// a caret blinks without input.
void idleStage(int category, const char *what, double seconds)
{
    ProgramFixture f;
    startCountdownOnRealClock(f, category, "5");
    while (!f.stage())
        runFor(0.1);
    f.main()->activateWindow();
    runFor(1.5); // the clock has started and the first question is up
    if (debugOn()) {
        const QWidget *fw = QApplication::focusWidget();
        std::printf("      focus: %s, window active: %s, caret flash time %d ms\n",
                    fw ? fw->metaObject()->className() : "none", QApplication::activeWindow() ? "yes" : "no",
                    QGuiApplication::styleHints()->cursorFlashTime());
    }
    const double restAfter = CaretRest::restAfterMs() / 1000.0;
    const double early = std::min(seconds, restAfter - 2.0);
    printIdle((std::string(what) + ", first seconds").c_str(), idleFigure(early));
    runFor(restAfter - 1.5 - early + 0.5); // half a second past the caret's rest
    printIdle((std::string(what) + ", waiting").c_str(), idleFigure(seconds));
}

void memoryFigures()
{
    std::printf("resident memory (offscreen, 1280 x 800)\n");
    ProgramFixture f;
    f.start();
    idle();
    const double fresh = residentMb();
    debugMemory("fresh start screen");
    const std::map<QString, double> freshMappings = residentByMapping();
    if (debugOn())
        std::printf("      skin sheet resident: %.0f kB\n", skinSheetResidentKb());
    std::printf("  fresh start screen:    %7.1f MB (aim < 50)\n", fresh);

    // A run's element stays in the question document until the category's
    // next run (the digit categories' elements are the large ones), so the
    // aims allow for what the document holds. Its size is measured at the end,
    // where measuring disturbs no other figure; the verdicts follow it.
    std::printf("  one session, all eight categories, each through every stage\n");
    std::vector<StagePeak> all;
    std::map<int, double> keptByRun; // resident after the run - before it
    for (int c = 1; c <= 8; ++c) {
        openSettings(f, c);
        debugMemory("settings screen before the run");
        const double before = residentMb();
        double openMs = 0, startMs = 0;
        const std::vector<StagePeak> stages = runCategory(f, c, &openMs, &startMs);
        idle();
        const double after = residentMb();
        keptByRun[c] = after - before;
        std::printf("  %s\n", qPrintable(categoryElementName(c)));
        for (const StagePeak &s : stages)
            std::printf("    %-20s %7.1f MB, peak %7.1f MB\n", stageName(s.screen), s.at, s.peak);
        std::printf("    settings screen      %7.1f MB before the run, %7.1f MB after: %+5.1f MB\n", before, after,
                    after - before);
        std::printf("    START until the countdown shows and the first stage is made ready: %.1f ms of the "
                    "main thread's processor time\n",
                    startMs);
        std::printf("    first stage window at the end of the countdown: %.1f ms (aim < 30)\n", openMs);
        all.insert(all.end(), stages.begin(), stages.end());
        backToStart(f);
    }
    const double end = residentMb();
    debugMemory("start screen after the session");
    debugMappingGrowth(freshMappings);
    std::printf("  start screen after the session: %7.1f MB, %+5.1f MB over the fresh start\n", end, end - fresh);

    std::printf("  Speed Cards, five more rounds\n");
    openSettings(f, SpeedCards);
    std::vector<double> roundPeaks, roundSettled;
    for (int round = 1; round <= 5; ++round) {
        double openMs = 0;
        double peak = 0;
        for (const StagePeak &s : runCategory(f, SpeedCards, &openMs))
            peak = std::max(peak, s.peak);
        roundPeaks.push_back(peak);
        roundSettled.push_back(residentMb());
        std::printf("    round %d: peak %7.1f MB, back on the settings screen %7.1f MB; "
                    "memorization opened in %.1f ms (aim < 15)\n",
                    round, peak, roundSettled.back(), openMs);
        if (debugOn())
            std::printf("      widgets alive: %d\n", int(QApplication::allWidgets().size()));
    }

    // What the question document holds: each category's element with its
    // last run, and what the document held when each run of the session began.
    std::map<int, double> element;
    double document = 0;
    std::printf("  the question document (heap of each category's element, its last run kept):");
    for (int c = 1; c <= 8; ++c) {
        element[c] = elementMb(c);
        document += element[c];
        std::printf("%s %s %.1f MB", c == 1 ? "" : ",", qPrintable(categoryElementName(c)), element[c]);
    }
    std::printf("; in all %.1f MB\n", document);
    auto documentBefore = [&element](int category) {
        double d = 0;
        for (int c = 1; c < category; ++c)
            d += element[c];
        return d;
    };
    // The highest peak measured against its own aim (Names and Faces may use
    // 15 MB more), beyond what the document held when the run began.
    auto aimOf = [&](const StagePeak &s) { return (s.category == NamesFaces ? 100 : 85) + documentBefore(s.category); };
    const auto worst = std::max_element(all.begin(), all.end(), [&](const StagePeak &a, const StagePeak &b) {
        return a.peak - aimOf(a) < b.peak - aimOf(b);
    });
    if (worst != all.end())
        std::printf("  highest stage peak for its aim: %7.1f MB, %s %s (aim < %.1f: 85, Names and Faces 100, "
                    "+ the document when the run began)\n",
                    worst->peak, qPrintable(categoryElementName(worst->category)), stageName(worst->screen),
                    aimOf(*worst));
    double worstKept = -std::numeric_limits<double>::infinity();
    int worstKeptBy = 0;
    for (const auto &[c, kept] : keptByRun)
        if (kept - element[c] > worstKept) {
            worstKept = kept - element[c];
            worstKeptBy = c;
        }
    std::printf("  most kept by one run beyond its element: %+7.1f MB, %s (aim < 3)\n", worstKept,
                qPrintable(categoryElementName(worstKeptBy)));
    std::printf("  start screen after the session: %+5.1f MB over the fresh start, %+5.1f MB beyond the document "
                "(aim: within 5 MB of the fresh start + the document, and < %.1f: 50 + the document)\n",
                end - fresh, end - fresh - document, 50 + document);
    std::printf("  Speed Cards rounds: highest peak %.1f MB (aim < %.1f: 85 + the document), settings screen "
                "%.1f to %.1f MB (aim: no growth)\n",
                *std::max_element(roundPeaks.begin(), roundPeaks.end()), 85 + document, roundSettled.front(),
                roundSettled.back());
}

void idleFigures(double seconds)
{
    // The real clock: the timers wake as they would for a competitor.
    std::printf("processor time while waiting for input, real clock, %.0f s each (%s)\n", seconds,
                qgetenv("QT_QPA_PLATFORM").constData());
    {
        ProgramFixture f;
        // The longest concentration time, so the countdown runs all along.
        startCountdownOnRealClock(f, SpeedCards, "60");
        runFor(0.5);
        printIdle("countdown running", idleFigure(std::min(seconds, 55.0)));
    }
    idleStage(SpeedCards, "Speed Cards memorization", seconds);
    idleStage(MentalAddition, "Mental Additions competition", seconds);
    idleStage(MentalMultiplication, "Mental Multiplications competition", seconds);
    idleStage(MentalSquareRoot, "Mental Square Roots competition", seconds);
    idleStage(CalendarDates, "Mental Calendar Dates competition", seconds);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApplication qapp(argc, argv);
    double idleSeconds = 20;
    bool memory = true;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--idle-seconds" && i + 1 < argc)
            idleSeconds = QByteArray(argv[i + 1]).toDouble();
        if (QByteArray(argv[i]) == "--idle-only")
            memory = false;
    }
    if (memory)
        memoryFigures();
    if (idleSeconds > 0)
        idleFigures(idleSeconds);
    return 0;
}
