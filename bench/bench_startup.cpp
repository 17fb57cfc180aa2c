// Start-up benchmark: time from process start until the start screen has been
// painted, next to an empty Qt window program built the same way (the same
// executable in another mode). Runs alternate (program, empty, text, program, ...)
// so that a change of load on the machine falls on both alike; each figure is
// the median over the runs. Besides the wall time, each child reports the
// processor time it used up to its first paint: its main thread, and all its
// threads together (workers included), which shared machines disturb less,
// and the page faults taken until then (first touches of fresh memory): on the
// main thread, where the user waits for them, and in all threads.
// A third program, the same empty window with one line of text on it, shows
// what the font machinery alone costs: the empty window never reads the
// font configuration before its first paint, any window with text must.
//
//   bench_startup [rounds]       (default 40; runs offscreen unless a display is set)

#include "BenchUtil.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

using tav::bench::cpuSeconds;
using tav::bench::median;

namespace {

// Page faults taken so far (RUSAGE_THREAD: by the calling thread only).
long pageFaults(int who)
{
    rusage u{};
    return getrusage(who, &u) == 0 ? u.ru_minflt + u.ru_majflt : -1;
}

// Reports the first paint of a window and the processor time and page faults
// used until then, then ends the process.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("painted %.3f %.3f %ld %ld\n", cpuSeconds(CLOCK_THREAD_CPUTIME_ID) * 1e3,
                            cpuSeconds() * 1e3, pageFaults(RUSAGE_THREAD), pageFaults(RUSAGE_SELF));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_done = false;
};

enum class Child { Program, Empty, Text };

int child(int argc, char **argv, Child kind)
{
    QApplication app(argc, argv);
    FirstPaint watcher;
    std::unique_ptr<QWidget> empty;
    tav::Program p;
    if (kind == Child::Program) {
        // The offscreen screen is smaller than the start-up check allows.
        tav::MainWindow::setScreenSizeOverride(QSize(1280, 800));
        app.installEventFilter(&watcher);
        p = tav::startProgram();
        if (!p.main)
            return 1;
    } else {
        empty = std::make_unique<QWidget>();
        empty->resize(1280, 800);
        empty->installEventFilter(&watcher);
        if (kind == Child::Text)
            (new QLabel(QStringLiteral("Mental sports trainer"), empty.get()))->move(20, 20);
        empty->show();
    }
    return app.exec();
}

struct Run {
    double wallMs = -1;
    double mainCpuMs = -1;
    double allCpuMs = -1;
    double mainFaults = -1;
    double allFaults = -1;
};

Run runOnce(const QString &self, const QString &mode)
{
    Run r;
    QProcess proc;
    QElapsedTimer t;
    t.start();
    proc.start(self, {mode});
    if (!proc.waitForStarted(10000))
        return r;
    QByteArray out;
    while (proc.state() != QProcess::NotRunning) {
        proc.waitForReadyRead(20000);
        out += proc.readAllStandardOutput();
        if (out.contains('\n'))
            break;
    }
    r.wallMs = t.nsecsElapsed() / 1e6;
    const QList<QByteArray> words = out.trimmed().split(' ');
    if (words.size() == 5 && words[0] == "painted") {
        r.mainCpuMs = words[1].toDouble();
        r.allCpuMs = words[2].toDouble();
        r.mainFaults = words[3].toDouble();
        r.allFaults = words[4].toDouble();
    }
    proc.waitForFinished(10000);
    return r;
}

double loadAverage()
{
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? l[0] : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "child-app")
        return child(argc, argv, Child::Program);
    if (argc > 1 && QByteArray(argv[1]) == "child-empty")
        return child(argc, argv, Child::Empty);
    if (argc > 1 && QByteArray(argv[1]) == "child-text")
        return child(argc, argv, Child::Text);

    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 40;
    const QString self = QCoreApplication::applicationFilePath();
    const double loadBefore = loadAverage();
    std::vector<double> appWall, emptyWall, appMain, emptyMain, appAll, emptyAll, ratios;
    std::vector<double> textWall, textMain, textAll, textRatios;
    std::vector<double> appMainFaults, emptyMainFaults, textMainFaults, appAllFaults, emptyAllFaults, textAllFaults;
    runOnce(self, "child-app"); // warm the file cache
    runOnce(self, "child-empty");
    runOnce(self, "child-text");
    for (int i = 0; i < pairs; ++i) {
        const Run a = runOnce(self, "child-app");
        const Run e = runOnce(self, "child-empty");
        const Run x = runOnce(self, "child-text");
        textWall.push_back(x.wallMs);
        textMain.push_back(x.mainCpuMs);
        textAll.push_back(x.allCpuMs);
        appWall.push_back(a.wallMs);
        emptyWall.push_back(e.wallMs);
        appMain.push_back(a.mainCpuMs);
        emptyMain.push_back(e.mainCpuMs);
        appAll.push_back(a.allCpuMs);
        emptyAll.push_back(e.allCpuMs);
        appMainFaults.push_back(a.mainFaults);
        emptyMainFaults.push_back(e.mainFaults);
        textMainFaults.push_back(x.mainFaults);
        appAllFaults.push_back(a.allFaults);
        emptyAllFaults.push_back(e.allFaults);
        textAllFaults.push_back(x.allFaults);
        if (e.wallMs > 0)
            ratios.push_back(a.wallMs / e.wallMs);
        if (x.wallMs > 0)
            textRatios.push_back(a.wallMs / x.wallMs);
    }
    auto line = [](const char *what, double a, double e) {
        std::printf("  %-34s %8.1f ms %8.1f ms %7.2f\n", what, a, e, e > 0 ? a / e : 0.0);
    };
    auto faults = [](const char *what, double a, double e) {
        std::printf("  %-34s %11.0f %11.0f %7.2f\n", what, a, e, e > 0 ? a / e : 0.0);
    };
    std::printf("start-up to the first painted start screen, median of %d alternating rounds of the three programs (%s; load %.1f -> %.1f)\n",
                pairs, qgetenv("QT_QPA_PLATFORM").isEmpty() ? "display" : qgetenv("QT_QPA_PLATFORM").constData(),
                loadBefore, loadAverage());
    std::printf("  %-34s %11s %11s %7s\n", "", "Tavrelon", "empty Qt", "ratio");
    line("wall time", median(appWall), median(emptyWall));
    line("processor time, main thread", median(appMain), median(emptyMain));
    line("processor time, all threads", median(appAll), median(emptyAll));
    faults("page faults, main thread", median(appMainFaults), median(emptyMainFaults));
    faults("page faults, all threads", median(appAllFaults), median(emptyAllFaults));
    std::printf("  against the same empty window with one line of text (the fonts configured, one face loaded):\n");
    std::printf("  %-34s %11s %11s %7s\n", "", "Tavrelon", "with text", "ratio");
    line("wall time", median(appWall), median(textWall));
    line("processor time, main thread", median(appMain), median(textMain));
    line("processor time, all threads", median(appAll), median(textAll));
    faults("page faults, main thread", median(appMainFaults), median(textMainFaults));
    faults("page faults, all threads", median(appAllFaults), median(textAllFaults));
    std::printf("  wall-time ratio to the empty window: median %.2f of the pairs' own ratios, %.2f of the medians (aim: 1.5 or less)\n",
                median(ratios), median(emptyWall) > 0 ? median(appWall) / median(emptyWall) : 0.0);
    std::printf("  wall-time ratio to the window with text: median %.2f of the pairs' own ratios, %.2f of the medians (aim: 1.3 or less)\n",
                median(textRatios), median(textWall) > 0 ? median(appWall) / median(textWall) : 0.0);
    return 0;
}
