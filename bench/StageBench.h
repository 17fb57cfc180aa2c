#pragma once
// Helpers of the category benchmarks: opening a stage window the way the main
// window does, and printing a figure's first run beside the median of the rest.

#include "BenchUtil.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tav::bench {

// The number given after "--runs" (at least 2), or `fallback`.
inline int runsOption(int argc, char **argv, int fallback)
{
    int runs = fallback;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(2, std::atoi(argv[i + 1]));
    return runs;
}

// Starts the real program; when it does not start, says so and its main
// window is null.
inline Program startBenchProgram()
{
    Program p = startProgram();
    if (!p.main)
        std::fprintf(stderr, "the program did not start\n");
    return p;
}

// Loads, places, shows, activates and paints a stage window the way the main
// window opens it; returns the milliseconds taken. The window is kept in
// *keep, or deleted. With BENCH_SPLIT set in the environment the parts
// (construction, load, layout, activation, paint) are printed too.
template <class W> double openOnce(MainWindow *main, W **keep = nullptr)
{
    QElapsedTimer t;
    t.start();
    const bool split = qEnvironmentVariableIsSet("BENCH_SPLIT");
    QElapsedTimer part;
    part.start();
    auto step = [&](const char *name) {
        if (split)
            std::printf("  %-10s %7.2f ms\n", name, ms(part));
        part.restart();
    };
    auto *w = new W(main, main);
    w->hide();
    step("construct");
    w->load();
    step("load");
    w->setGeometry(0, 25, main->width(), main->height() - 25);
    w->show();
    w->raise();
    step("layout");
    w->activate();
    step("activate");
    w->repaint();
    step("paint");
    const double elapsed = ms(t);
    if (keep) {
        *keep = w;
    } else {
        w->hide();
        delete w;
    }
    return elapsed;
}

// A text of n characters that repeats `alphabet`: what a long paste brings.
inline QString repeatedText(int n, const QString &alphabet)
{
    QString t;
    t.reserve(n);
    while (t.size() < n)
        t += alphabet.left(n - int(t.size()));
    return t;
}

// Ctrl+V of `text` where the keyboard is in `window`, until the frame the
// paste changed is painted; milliseconds.
inline double pasteMs(QWidget *window, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(target, &release);
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
    return ms(t);
}

// The paste figures' aim: well under half a second for 100,000 characters.
constexpr int pasteLength = 100000;
constexpr double pasteAim = 500;

// The first run (fonts and caches still cold) and the median of the others.
inline void report(const char *what, const std::vector<double> &runs, double aim)
{
    std::vector<double> warm(runs.begin() + 1, runs.end());
    const double m = warm.empty() ? runs.front() : median(warm);
    std::printf("%-56s first %7.2f ms   median %7.2f ms   (aim < %g ms)\n", what, runs.front(), m, aim);
}

} // namespace tav::bench
