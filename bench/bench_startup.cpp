// Start-up benchmark: time from process start until the start screen has been
// painted, next to an empty Qt window program built the same way (the same
// executable in another mode). Each figure is the median over several runs.
//
//   bench_startup [runs]        (default 15; runs offscreen unless a display is set)

#include "BenchUtil.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using tav::bench::median;


namespace {

// Reports the first paint of a window, then ends the process.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_done = false;
};

int child(int argc, char **argv, bool program)
{
    QApplication app(argc, argv);
    FirstPaint watcher;
    std::unique_ptr<QWidget> empty;
    tav::Program p;
    if (program) {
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
        empty->show();
    }
    return app.exec();
}

double runOnce(const QString &self, const QString &mode)
{
    QProcess proc;
    QElapsedTimer t;
    t.start();
    proc.start(self, {mode});
    if (!proc.waitForStarted(10000))
        return -1;
    while (proc.state() != QProcess::NotRunning) {
        proc.waitForReadyRead(20000);
        if (proc.readAllStandardOutput().contains("painted"))
            break;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    proc.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "child-app")
        return child(argc, argv, true);
    if (argc > 1 && QByteArray(argv[1]) == "child-empty")
        return child(argc, argv, false);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> appTimes, emptyTimes;
    runOnce(self, "child-app"); // warm the file cache
    runOnce(self, "child-empty");
    for (int i = 0; i < runs; ++i) {
        appTimes.push_back(runOnce(self, "child-app"));
        emptyTimes.push_back(runOnce(self, "child-empty"));
    }
    const double a = median(appTimes), e = median(emptyTimes);
    std::printf("start-up to first paint (median of %d runs)\n", runs);
    std::printf("  Tavrelon start screen : %7.1f ms\n", a);
    std::printf("  empty Qt window       : %7.1f ms\n", e);
    std::printf("  ratio                 : %7.2f (aim: 1.5 or less)\n", e > 0 ? a / e : 0.0);
    return 0;
}
