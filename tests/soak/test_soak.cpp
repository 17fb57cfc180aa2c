// The seeded soak: the real program, on a manual clock and a seeded random
// source, driven by random but plausible input for thousands of events: clicks
// weighted to the controls that are visible (found by their kind, never listed
// by window), keys (half of them with a mix of Shift, Ctrl, Alt and Meta held,
// and more of them while a stage shows), drags, double and right clicks,
// pointer moves, and jumps of the clock so that countdowns and stage clocks run
// out. Every question box is answered Yes or No, by key or button, or left to
// answer itself, sometimes after the stage's time ran out under it. After
// every event the program must be idle and sound: no modal loop left, no ended
// stage window alive, the stage that runs the one the screen shows, and the
// kit's hand-over promises kept (see StageLedger). A crash or a sanitizer
// report ends the run.
//
// A seed replays exactly: every decision comes from the seed, the timed
// question is ticked by the soak (a second of the stage per tick) rather than
// by real time, and the clocks are ticked after every jump, so that timers
// firing by themselves in a slow moment change nothing. A failure prints the
// faults and the events that led to them.
//
//   test_soak                          three fixed seeds (the CTest run)
//   test_soak --seed N [--events N]    one seed, as long as wanted
//   test_soak --verbose ...            every event is printed as it happens
//
// Other arguments go to QtTest as usual.
//
// A hang is an event that does not end: a watchdog gives each event up to two
// minutes of real time and otherwise stops the run with the events that led
// to it. A run as a whole may take as long as the machine needs (a sanitizer
// build on a busy machine takes a good part of a second per event), so the
// watchdog does not count the run, and QtTest's own watchdog, which does, is
// set past anything the event watchdog lets through.

#include "HeldKey.h"
#include "StageLedger.h"
#include "TestSupport.h"

#include "app/CategoryButtons.h"
#include "app/GlyphStrip.h"
#include "app/LinkLabel.h"
#include "kit/CellGrid.h"
#include "kit/ImageControl.h"
#include "kit/LitButton.h"
#include "kit/MessageBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

using namespace tav;
using namespace tav::test;

namespace {

struct Options {
    QList<quint64> seeds = {20240611, 7, 991133};
    int events = 3000;
    bool verbose = false;
    bool fixedRun = true; // the three fixed seeds at their length
};
Options g_options;

// The categories whose first stage opened in this process; the stages
// ("category/screen") that opened, and those that heard keys with Ctrl, Alt
// or Meta held.
QSet<int> g_categoriesReached;
QSet<QString> g_stagesReached;
QSet<QString> g_stagesWithModifiedKeys;
bool g_allPassed = true;

// The offscreen platform says so each time a window is raised or grabs the
// keyboard; thousands of events make that noise drown the report.
QtMessageHandler g_qtestHandler = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_qtestHandler)
        g_qtestHandler(type, context, message);
}

// The longest one event may take, however busy the machine: the slowest
// events take a fifth of a second under the sanitizers on a quiet machine,
// some seconds on a busy one.
constexpr std::chrono::seconds kEventLimit{120};

// Stops the process when an event has run longer than kEventLimit, printing
// what the run reports of itself at that moment. It watches from a thread of
// its own: the thread that hangs cannot.
class EventWatchdog {
public:
    using Clock = std::chrono::steady_clock;

    explicit EventWatchdog(std::function<QString()> report)
        : m_report(std::move(report))
        , m_thread([this] { watch(); })
    {
    }
    ~EventWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    EventWatchdog(const EventWatchdog &) = delete;
    EventWatchdog &operator=(const EventWatchdog &) = delete;

    // An event starts; its time runs until the next start or stop().
    void start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_since = Clock::now();
        m_running = true;
    }
    // No event is running. Returns how long the last one took.
    std::chrono::milliseconds stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_since);
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (m_running && Clock::now() - m_since > kEventLimit) {
                const QString report = m_report();
                qFatal("an event did not end within %lld s (a hang): %s", qlonglong(kEventLimit.count()),
                       qPrintable(report));
            }
        }
    }

    std::function<QString()> m_report;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Clock::time_point m_since;
    bool m_running = false;
    bool m_quit = false;
    std::thread m_thread;
};

// One run of the soak over one seed.
class Soak : public QObject {
public:
    Soak(quint64 seed, int events)
        : m_seed(seed)
        , m_events(events)
        , m_rng(seed)
    {
        m_boxTimer.setInterval(1);
        connect(&m_boxTimer, &QTimer::timeout, this, [this] { driveModal(); });
    }

    // Runs every event; returns false with a report at the first fault.
    bool run(QString *report);
    QString summary() const;
    // Categories whose first stage window opened.
    QSet<int> categoriesReached() const;
    QSet<QString> stagesReached() const { return m_ledger.stagesSeen(); }
    QSet<QString> stagesWithModifiedKeys() const { return m_stagesWithModifiedKeys; }

private:
    // --- randomness ---
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(double p) { return uniform() < p; }
    template <class T> const T &oneOf(const QList<T> &list) { return list.at(below(int(list.size()))); }
    int weighted(const QList<double> &weights);

    // --- the program ---
    void startProgram();
    void stopProgram();
    MainWindow *main() const { return m_fixture ? m_fixture->main() : nullptr; }
    StageWindow *runningStage() const { return main() ? main()->currentStageWindow() : nullptr; }

    // --- events ---
    void step();
    void click(Qt::MouseButton button, bool twice);
    void drag();
    void hover();
    void pressKey();
    void jumpClock();
    void letTimePass();
    void actOnPopup(QWidget *popup);
    void tickClocks();
    // The seconds a running stage has left by the clock (not by its last tick,
    // which real time decides).
    double timeLeft(const StageWindow *s) const
    {
        return s->timeLimit() - (m_fixture->clock.seconds() - s->startTime());
    }

    // Controls worth pointing at, with their weights.
    struct Target {
        QWidget *widget;
        double weight;
    };
    QList<Target> targets() const;
    // A point of the target to aim at, in the target's pixels.
    QPoint aimAt(QWidget *w);
    // The widget a pointer event at a screen point goes to, and the point in it.
    static QWidget *receiverAt(QWidget *top, QPoint global, QPoint *local);
    // The pointer goes to a screen point; the widget under it hears of it.
    static void movePointer(QWidget *top, QPoint global);
    static void pressAndRelease(QWidget *top, QPoint global, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                                bool twice);
    Qt::KeyboardModifiers someModifiers();

    // --- modal boxes, driven from a timer that runs inside their loops ---
    void driveModal();

    // --- book-keeping ---
    void note(const QString &what);
    bool checkIdle(QString *report);
    QString failureReport(const QString &fault) const;

    quint64 m_seed;
    int m_events;
    std::mt19937_64 m_rng;
    StageLedger m_ledger;
    std::unique_ptr<ProgramFixture> m_fixture;
    int m_episode = 0;
    std::atomic<int> m_event = 0; // read by the watchdog's thread too
    int m_minimizedFor = 0;
    int m_popupFor = 0;
    mutable std::mutex m_recentLock; // the watchdog's thread reads the events too
    QStringList m_recent;
    std::chrono::milliseconds m_slowest{0};
    int m_slowestEvent = 0;
    QTimer m_boxTimer;
    bool m_driving = false;

    // The box being answered and what was decided for it.
    QPointer<QWidget> m_box;
    int m_boxPlan = 0;
    int m_boxWait = 0;
    int m_boxTicks = 0;
    QElapsedTimer m_stepTime;
    QStringList m_modalFaults;

    // What was exercised.
    QHash<QString, int> m_counts;
    QSet<QString> m_stagesWithModifiedKeys;
};

int Soak::weighted(const QList<double> &weights)
{
    double total = 0;
    for (double w : weights)
        total += w;
    double r = uniform() * total;
    for (int i = 0; i < weights.size(); ++i) {
        if (r < weights[i])
            return i;
        r -= weights[i];
    }
    return int(weights.size()) - 1;
}

// ---------------------------------------------------------------- the program

void Soak::startProgram()
{
    ++m_episode;
    m_fixture = std::make_unique<ProgramFixture>(m_seed * 1000 + quint64(m_episode));
    // The timed question never ticks by real time here: the soak ticks it,
    // one second of the stage per tick, so that a seed replays exactly.
    setTimedBoxIntervalOverride(3600 * 1000);
    const QSize screen = chance(0.3) ? QSize(1024, 768) : QSize(1280, 800);
    m_fixture->start(screen);
    m_ledger.watch(main());
    note(QStringLiteral("program started on a %1 x %2 screen").arg(screen.width()).arg(screen.height()));
    ++m_counts[QStringLiteral("program starts")];
}

void Soak::stopProgram()
{
    m_fixture.reset();
    ProgramFixture::settle();
    m_ledger.checkAllGone();
    m_ledger.watch(nullptr);
}

// ---------------------------------------------------------------- targets

QList<Soak::Target> Soak::targets() const
{
    QList<Target> list;
    MainWindow *m = main();
    if (!m || !m->isVisible())
        return list;
    // Inner parts of compound controls (a grid's viewport and scroll bars, a
    // combo box's editor) are reached through the control itself.
    auto insideCompound = [m](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p && p != m; p = p->parentWidget())
            if (qobject_cast<const CellGrid *>(p) || qobject_cast<const QComboBox *>(p)
                || qobject_cast<const QAbstractSpinBox *>(p))
                return true;
        return false;
    };
    QList<QWidget *> images;
    QList<QWidget *> others;
    for (QWidget *w : m->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || !w->isEnabled() || insideCompound(w))
            continue;
        if (qobject_cast<CategoryButtons *>(w))
            list << Target{w, 16};
        else if (qobject_cast<LitButton *>(w))
            list << Target{w, 10};
        else if (qobject_cast<QAbstractButton *>(w))
            list << Target{w, 4};
        else if (qobject_cast<CellGrid *>(w))
            list << Target{w, 8};
        else if (qobject_cast<QComboBox *>(w))
            list << Target{w, 3};
        else if (qobject_cast<ImageControl *>(w))
            images << w;
        else if (qobject_cast<LinkLabel *>(w))
            list << Target{w, 1.5};
        else if (qobject_cast<GlyphStrip *>(w))
            list << Target{w, 0.6};
        else if (w->cursor().shape() == Qt::BitmapCursor || w->cursor().shape() == Qt::PointingHandCursor)
            list << Target{w, 4};
        else
            others << w;
    }
    // Boards of many pictures share one weight, so that their buttons still
    // get their share of the clicks.
    for (QWidget *w : images)
        list << Target{w, 45.0 / images.size()};
    for (QWidget *w : others)
        list << Target{w, 6.0 / others.size()};
    list << Target{m, 0.5}; // the window's own surface and title band
    if (m_fixture->backdrop() && m_fixture->backdrop()->isVisible())
        list << Target{m_fixture->backdrop(), 0.3};
    return list;
}

QPoint Soak::aimAt(QWidget *w)
{
    const int W = qMax(1, w->width());
    const int H = qMax(1, w->height());
    if (auto *box = qobject_cast<CategoryButtons *>(w); box && chance(0.85)) {
        const QPoint o = CategoryButtons::buttonOrigin(1 + below(8));
        return o + QPoint(1 + below(359), 1 + below(49));
    }
    if (W > 4 && H > 4 && chance(0.8))
        return QPoint(2 + below(W - 4), 2 + below(H - 4));
    return QPoint(below(W + 1), below(H + 1));
}

QWidget *Soak::receiverAt(QWidget *top, QPoint global, QPoint *local)
{
    QWidget *r = top->childAt(top->mapFromGlobal(global));
    if (!r)
        r = top;
    *local = r->mapFromGlobal(global);
    return r;
}

void Soak::movePointer(QWidget *top, QPoint global)
{
    if (QCursor::pos() != global) {
        QCursor::setPos(global);
        QCoreApplication::processEvents();
        return;
    }
    // Already there (a window may have opened under it): report a move.
    QPoint local;
    QWidget *r = receiverAt(top, global, &local);
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton,
                     QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(r, &move);
}

void Soak::pressAndRelease(QWidget *top, QPoint global, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                           bool twice)
{
    QPoint local;
    QPointer<QWidget> r = receiverAt(top, global, &local);
    // The release goes where the press went (the implicit grab); if that
    // widget went away meanwhile, to the window.
    auto release = [&] { QTest::mouseRelease(r ? r.data() : top, button, mods, r ? local : top->mapFromGlobal(global)); };
    QTest::mousePress(r, button, mods, local);
    release();
    if (!twice || !r || !top->isVisible())
        return;
    QTest::mouseDClick(r, button, mods, local);
    release();
}

Qt::KeyboardModifiers Soak::someModifiers()
{
    const double r = uniform();
    if (r < 0.08)
        return Qt::ShiftModifier;
    if (r < 0.12)
        return Qt::ControlModifier;
    return Qt::NoModifier;
}

// ---------------------------------------------------------------- events

void Soak::click(Qt::MouseButton button, bool twice)
{
    const QList<Target> list = targets();
    if (list.isEmpty())
        return;
    QList<double> weights;
    for (const Target &t : list)
        weights << t.weight;
    QWidget *w = list.at(weighted(weights)).widget;
    const QPoint global = w->mapToGlobal(aimAt(w));
    QWidget *top = w->window();
    note(QStringLiteral("%1%2 click on %3 \"%4\" at %5,%6")
             .arg(twice ? QStringLiteral("double ") : QString())
             .arg(button == Qt::LeftButton ? QStringLiteral("left") : button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("middle"))
             .arg(QString::fromLatin1(w->metaObject()->className()))
             .arg(w->objectName())
             .arg(global.x())
             .arg(global.y()));
    // A click brings its window to the front and gives it the keyboard.
    if (QApplication::activeWindow() != top)
        top->activateWindow();
    movePointer(top, global);
    pressAndRelease(top, global, button, someModifiers(), twice);
}

void Soak::drag()
{
    const QList<Target> list = targets();
    if (list.isEmpty())
        return;
    QList<double> weights;
    for (const Target &t : list)
        weights << (qobject_cast<ImageControl *>(t.widget) || qobject_cast<CellGrid *>(t.widget) ? t.weight * 3
                                                                                                  : t.weight);
    QWidget *from = list.at(weighted(weights)).widget;
    QWidget *to = list.at(weighted(weights)).widget;
    QWidget *top = from->window();
    const QPoint start = from->mapToGlobal(aimAt(from));
    const QPoint end = to->window() == top ? to->mapToGlobal(aimAt(to)) : start + QPoint(below(200) - 100, below(200) - 100);
    const Qt::MouseButton button = chance(0.9) ? Qt::LeftButton : Qt::RightButton;
    note(QStringLiteral("drag from %1 \"%2\" at %3,%4 to %5,%6")
             .arg(QString::fromLatin1(from->metaObject()->className()))
             .arg(from->objectName())
             .arg(start.x())
             .arg(start.y())
             .arg(end.x())
             .arg(end.y()));
    movePointer(top, start);
    QPoint local;
    QPointer<QWidget> r = receiverAt(top, start, &local);
    QTest::mousePress(r, button, Qt::NoModifier, local);
    const int steps = 1 + below(5);
    for (int i = 1; i <= steps && r; ++i) {
        const QPoint at = start + (end - start) * i / steps + QPoint(below(7) - 3, below(7) - 3);
        QTest::mouseMove(r, r->mapFromGlobal(at)); // held button: the moves go to the pressed widget
        if (chance(0.1))
            tickClocks(); // the time may run out in the middle of a drag
    }
    if (r)
        QTest::mouseRelease(r, button, Qt::NoModifier, r->mapFromGlobal(end));
    else
        QTest::mouseRelease(top, button, Qt::NoModifier, top->mapFromGlobal(end));
    if (top->isVisible())
        movePointer(top, end);
}

void Soak::hover()
{
    MainWindow *m = main();
    if (!m || !m->isVisible())
        return;
    QPoint global;
    const QList<Target> list = targets();
    if (!list.isEmpty() && chance(0.85)) {
        QWidget *w = list.at(below(int(list.size()))).widget;
        global = w->mapToGlobal(aimAt(w));
    } else {
        global = m->mapToGlobal(QPoint(below(m->width() + 40) - 20, below(m->height() + 40) - 20));
    }
    note(QStringLiteral("pointer to %1,%2").arg(global.x()).arg(global.y()));
    movePointer(m, global);
}

void Soak::pressKey()
{
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        double weight;
    };
    static const QList<Key> keys = {
        {Qt::Key_0, {}, 2}, {Qt::Key_1, {}, 2}, {Qt::Key_2, {}, 2}, {Qt::Key_3, {}, 2}, {Qt::Key_4, {}, 2},
        {Qt::Key_5, {}, 2}, {Qt::Key_6, {}, 2}, {Qt::Key_7, {}, 2}, {Qt::Key_8, {}, 2}, {Qt::Key_9, {}, 2},
        {Qt::Key_A, {}, 10}, // a letter, chosen below
        {Qt::Key_Left, {}, 3}, {Qt::Key_Right, {}, 3}, {Qt::Key_Up, {}, 2}, {Qt::Key_Down, {}, 2},
        {Qt::Key_Return, {}, 4}, {Qt::Key_Enter, Qt::KeypadModifier, 2}, {Qt::Key_Escape, {}, 3},
        {Qt::Key_Backspace, {}, 4}, {Qt::Key_Tab, {}, 3}, {Qt::Key_Backtab, Qt::ShiftModifier, 1},
        {Qt::Key_PageUp, {}, 2}, {Qt::Key_PageDown, {}, 2}, {Qt::Key_Home, {}, 1}, {Qt::Key_End, {}, 1},
        {Qt::Key_Delete, {}, 1}, {Qt::Key_Space, {}, 2},
        {-1, Qt::KeypadModifier, 8}, // a numpad digit, chosen below
        {Qt::Key_Plus, Qt::KeypadModifier, 0.5}, {Qt::Key_Minus, Qt::KeypadModifier, 0.5},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 0.3}, {Qt::Key_Slash, Qt::KeypadModifier, 0.3},
        {Qt::Key_Period, Qt::KeypadModifier, 0.5}, {Qt::Key_Comma, {}, 0.5},
        {Qt::Key_F1, {}, 3}, // a function key F1 to F12, chosen below
        {Qt::Key_Insert, {}, 1}, {Qt::Key_Menu, {}, 0.4}, {Qt::Key_Print, {}, 0.3}, {Qt::Key_Pause, {}, 0.3},
        // The keypad's own caret keys.
        {Qt::Key_Home, Qt::KeypadModifier, 0.3}, {Qt::Key_End, Qt::KeypadModifier, 0.3},
        {Qt::Key_Left, Qt::KeypadModifier, 0.3}, {Qt::Key_Right, Qt::KeypadModifier, 0.3},
        {Qt::Key_Delete, Qt::KeypadModifier, 0.3}, {Qt::Key_Insert, Qt::KeypadModifier, 0.2},
    };
    QList<double> weights;
    for (const Key &k : keys)
        weights << k.weight;
    Key k = keys.at(weighted(weights));
    if (k.key == Qt::Key_A) {
        k.key = Qt::Key_A + below(26);
        if (chance(0.3))
            k.mods = Qt::ShiftModifier;
    } else if (k.key == -1) {
        k.key = Qt::Key_0 + below(10);
    } else if (k.key == Qt::Key_F1) {
        k.key = Qt::Key_F1 + below(12);
    }
    // A good share of the keys come with modifiers held: any mix of Shift,
    // Ctrl, Alt and Meta (a keypad key stays a keypad key).
    if (chance(0.5)) {
        const int mix = 1 + below(15);
        k.mods.setFlag(Qt::ShiftModifier, (mix & 1) || (k.mods & Qt::ShiftModifier));
        k.mods.setFlag(Qt::ControlModifier, mix & 2);
        k.mods.setFlag(Qt::AltModifier, mix & 4);
        k.mods.setFlag(Qt::MetaModifier, mix & 8);
    }
    // The text a key brings whatever is held, as an offscreen keyboard
    // reports it: the handlers decide what a modified key types.
    const QString text = textOfKey(k.key, k.mods);

    // Keys go where the keyboard is: an open list, the focused control, or
    // the active window.
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        target = main();
    if (!target || !target->isVisible())
        return;
    note(QStringLiteral("key %1%2 to %3 \"%4\"")
             .arg(QKeySequence(k.key | k.mods.toInt()).toString())
             .arg(k.mods & Qt::KeypadModifier ? QStringLiteral(" (keypad)") : QString())
             .arg(QString::fromLatin1(target->metaObject()->className()))
             .arg(target->objectName()));
    const StageWindow *s = runningStage();
    const QString stage = s && !s->stageEnded()
                              ? QStringLiteral("%1/%2").arg(app().currentCategory).arg(app().currentScreen)
                              : QString();
    if (!stage.isEmpty())
        ++m_counts[QStringLiteral("keys in ") + stage];
    if (k.mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (!stage.isEmpty() && s->isAncestorOf(target))
            m_stagesWithModifiedKeys.insert(stage);
        // A cell editor is a child of its grid's viewport.
        const QWidget *viewport = target->parentWidget();
        const auto *grid = viewport ? qobject_cast<const CellGrid *>(viewport->parentWidget()) : nullptr;
        if (grid && grid->editorWidget() == target)
            ++m_counts[QStringLiteral("keys with Ctrl, Alt or Meta in a cell editor")];
    }
    QPointer<QWidget> guard(target);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(k.key), text, k.mods);
    if (guard)
        QTest::sendKeyEvent(QTest::Release, guard, Qt::Key(k.key), text, k.mods);
}

void Soak::tickClocks()
{
    if (!main())
        return;
    if (control<QTimer>(main(), "trmSure")->isActive())
        main()->trmSure_Timer();
    if (StageWindow *s = runningStage())
        if (s->clockRunning())
            s->clockTick();
}

void Soak::jumpClock()
{
    double seconds;
    const double r = uniform();
    StageWindow *s = runningStage();
    if (r < 0.35) {
        seconds = 0.01 + uniform() * 1.5;
    } else if (r < 0.6) {
        seconds = 1.5 + uniform() * 30;
    } else if (s && s->clockRunning()) {
        // To the end of the stage, landing just before or just after it.
        seconds = qMax(0.01, timeLeft(s) + uniform() * 1.2 - 0.6);
    } else if (main() && control<QTimer>(main(), "trmSure")->isActive()) {
        seconds = qMax(0.01, main()->concentrationSeconds() + uniform() * 1.2 - 0.6);
    } else {
        seconds = 5 + uniform() * 120;
    }
    note(QStringLiteral("clock +%1 s").arg(seconds, 0, 'f', 2));
    m_fixture->clock.advance(seconds);
    // Sometimes the timers see it by themselves; the explicit tick that
    // follows then changes nothing, and a slow moment of the machine, in which
    // no timer fired, changes nothing either.
    if (chance(0.25))
        letTimePass();
    tickClocks();
}

void Soak::letTimePass()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Soak::actOnPopup(QWidget *popup)
{
    ++m_popupFor;
    // An open list is worked with the keyboard: a list ignores a click that
    // comes quicker than a hand could after it opened.
    const int key = m_popupFor >= 4 ? (chance(0.5) ? Qt::Key_Return : Qt::Key_Escape)
                                    : oneOf(QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
                                                       Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape});
    note(QStringLiteral("key %1 to an open list").arg(QKeySequence(key).toString()));
    QWidget *target = popup;
    if (auto *view = popup->findChild<QAbstractItemView *>())
        target = view;
    QTest::keyClick(target, Qt::Key(key));
}

void Soak::step()
{
    MainWindow *m = main();
    if (!m || (m->isHidden() && !m->isMinimized())) {
        // The program was closed (its close glyph): start it again.
        note(QStringLiteral("the program was closed"));
        stopProgram();
        startProgram();
        return;
    }
    if (m->isMinimized()) {
        // Sooner or later the user brings the window back.
        if (++m_minimizedFor >= 3 || chance(0.3)) {
            note(QStringLiteral("restore the window"));
            m->showNormal();
            m_minimizedFor = 0;
            return;
        }
    }
    if (QWidget *popup = QApplication::activePopupWidget()) {
        actOnPopup(popup);
        return;
    }
    m_popupFor = 0;
    // While a stage runs, the competitor works at it with the keys more
    // than anywhere else.
    const StageWindow *s = runningStage();
    const double keyWeight = s && !s->stageEnded() ? 40 : 18;
    switch (weighted({34, keyWeight, 20, 6, 6, 4, 3, 1, 2})) {
    case 0: click(Qt::LeftButton, false); break;
    case 1: pressKey(); break;
    case 2: jumpClock(); break;
    case 3: hover(); break;
    case 4: drag(); break;
    case 5: click(Qt::RightButton, false); break;
    case 6: click(Qt::LeftButton, true); break;
    case 7: click(Qt::MiddleButton, false); break;
    default:
        note(QStringLiteral("wait"));
        letTimePass();
        break;
    }
}

// ---------------------------------------------------------------- modal boxes

void Soak::driveModal()
{
    if (m_driving)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    m_driving = true;
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (modal != m_box) {
        // A new box: decide what the user does with it, and when.
        m_box = modal;
        m_boxTicks = 0;
        m_boxWait = below(6);
        if (!box)
            m_boxPlan = 0;
        else if (app().msgBoxOpen) // the timed question
            m_boxPlan = 10 + weighted({30, 20, 25, 15, 10});
        else if (box->standardButtons() & QMessageBox::Yes)
            m_boxPlan = 20 + weighted({40, 35, 15, 10});
        else
            m_boxPlan = 30;
        ++m_counts[QStringLiteral("box plan %1").arg(m_boxPlan)];
    }
    ++m_boxTicks;
    if (m_boxTicks > 2000 || m_stepTime.elapsed() > 20000) {
        m_modalFaults << QStringLiteral("a modal %1 (\"%2\") stayed open")
                             .arg(QString::fromLatin1(modal->metaObject()->className()),
                                  box ? box->text() : modal->windowTitle());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        m_driving = false;
        return;
    }
    if (m_boxTicks <= m_boxWait) {
        m_driving = false;
        return;
    }
    auto pressButton = [box](const QString &caption, QMessageBox::StandardButton standard) {
        if (QAbstractButton *b = box->button(standard)) {
            b->click();
            return;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == caption) {
                b->click();
                return;
            }
    };
    auto timeRunsOut = [this] {
        StageWindow *s = runningStage();
        if (!s || !s->clockRunning())
            return;
        note(QStringLiteral("the stage's time runs out under the box"));
        m_fixture->clock.advance(qMax(0.01, timeLeft(s) + 0.3));
        s->clockTick();
    };
    switch (m_boxPlan) {
    case 10: note(QStringLiteral("answer Yes")); pressButton(fixed::yes, QMessageBox::NoButton); break;
    case 11: note(QStringLiteral("answer No")); pressButton(fixed::no, QMessageBox::NoButton); break;
    case 12:
        // Left to answer itself: its seconds pass, and the stage's with them.
        if (m_boxTicks == m_boxWait + 1)
            note(QStringLiteral("leave the question to answer itself"));
        m_fixture->clock.advance(1.0);
        if (StageWindow *s = runningStage(); s && s->clockRunning())
            s->clockTick();
        tickOpenTimedBox();
        break;
    case 13:
        if (m_boxTicks == m_boxWait + 1) {
            timeRunsOut();
            m_boxPlan = oneOf(QList<int>{10, 11, 12});
        }
        break;
    case 14:
        note(QStringLiteral("key to the question"));
        QTest::keyClick(box, chance(0.5) ? Qt::Key_Escape : Qt::Key_Return);
        break;
    case 20: note(QStringLiteral("answer Yes")); pressButton(QString(), QMessageBox::Yes); break;
    case 21: note(QStringLiteral("answer No")); pressButton(QString(), QMessageBox::No); break;
    case 22:
        timeRunsOut();
        m_boxPlan = 21; // if the box is still up, No
        break;
    case 23:
        note(QStringLiteral("key to the question"));
        QTest::keyClick(box, chance(0.5) ? Qt::Key_Escape : Qt::Key_Return);
        break;
    case 30:
        note(QStringLiteral("OK"));
        box->accept();
        break;
    default:
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        break;
    }
    m_driving = false;
}

// ---------------------------------------------------------------- the run

void Soak::note(const QString &what)
{
    const QString line = QStringLiteral("#%1 %2").arg(m_event.load()).arg(what);
    if (g_options.verbose)
        qInfo().noquote() << line;
    std::lock_guard<std::mutex> lock(m_recentLock);
    m_recent << line;
    if (m_recent.size() > 40)
        m_recent.removeFirst();
}

QString Soak::failureReport(const QString &fault) const
{
    std::lock_guard<std::mutex> lock(m_recentLock);
    return QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
        .arg(m_seed)
        .arg(m_event.load())
        .arg(fault, m_recent.join(QStringLiteral("\n  ")));
}

bool Soak::checkIdle(QString *report)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        m_modalFaults << QStringLiteral("a modal %1 is still open while the program is idle")
                             .arg(QString::fromLatin1(modal->metaObject()->className()));
    if (app().msgBoxOpen)
        m_modalFaults << QStringLiteral("the timed question is marked open while none is");
    m_ledger.checkIdle();
    const QStringList faults = m_modalFaults + m_ledger.faults();
    if (faults.isEmpty())
        return true;
    *report = failureReport(faults.join(QStringLiteral("\n")));
    return false;
}

bool Soak::run(QString *report)
{
    EventWatchdog watchdog([this] { return failureReport(QStringLiteral("this event did not end")); });
    watchdog.start();
    startProgram();
    watchdog.stop();
    m_boxTimer.start();
    bool ok = true;
    for (m_event = 1; m_event <= m_events && ok; ++m_event) {
        watchdog.start();
        m_stepTime.start();
        step();
        ProgramFixture::settle();
        ok = checkIdle(report);
        if (const std::chrono::milliseconds took = watchdog.stop(); took > m_slowest) {
            m_slowest = took;
            m_slowestEvent = m_event;
        }
    }
    m_boxTimer.stop();
    watchdog.start();
    if (ok) {
        // Closing the program takes every window with it.
        m_fixture->main()->close();
        stopProgram();
        if (!m_ledger.faults().isEmpty()) {
            *report = failureReport(m_ledger.faults().join(QStringLiteral("\n")));
            ok = false;
        }
    }
    m_fixture.reset();
    watchdog.stop();
    return ok;
}

QSet<int> Soak::categoriesReached() const
{
    QSet<int> reached;
    for (const QString &stage : m_ledger.stagesSeen())
        reached.insert(stage.section(QLatin1Char('/'), 0, 0).toInt());
    return reached;
}

QString Soak::summary() const
{
    QStringList stages = m_ledger.stagesSeen().values();
    stages.sort();
    QStringList handOvers = m_ledger.handOversSeen().values();
    handOvers.sort();
    QStringList counts;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        counts << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    counts.sort();
    return QStringLiteral("seed %1: %2 events, %3 stage windows opened, %4 hand-overs, slowest event #%5 %6 ms\n"
                          "  stages (category/screen): %7\n  hand-overs (category/screen>next): %8\n  %9")
        .arg(m_seed)
        .arg(m_events)
        .arg(m_ledger.windowsOpened())
        .arg(m_ledger.handOvers())
        .arg(m_slowestEvent)
        .arg(qlonglong(m_slowest.count()))
        .arg(stages.join(QLatin1Char(' ')), handOvers.join(QLatin1Char(' ')), counts.join(QStringLiteral(", ")));
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_qtestHandler = qInstallMessageHandler(quietPlatform); }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_qtestHandler);
        // The fixed run must reach into every category, and press keys with
        // Ctrl, Alt or Meta in every stage it reaches, or it soaks too little.
        if (g_options.fixedRun && g_allPassed) {
            for (int c = SpeedCards; c <= CalendarDates; ++c)
                QVERIFY2(g_categoriesReached.contains(c),
                         qPrintable(QStringLiteral("no stage of category %1 was reached").arg(c)));
            QStringList missed = (g_stagesReached - g_stagesWithModifiedKeys).values();
            missed.sort();
            QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("no key with Ctrl, Alt or Meta reached stage %1")
                                                      .arg(missed.join(QStringLiteral(", ")))));
        }
    }

    void soak_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("events");
        for (quint64 seed : g_options.seeds)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << g_options.events;
    }
    void soak()
    {
        QFETCH(quint64, seed);
        QFETCH(int, events);
        Soak soak(seed, events);
        QString report;
        const bool ok = soak.run(&report);
        qInfo().noquote() << soak.summary();
        g_categoriesReached.unite(soak.categoriesReached());
        g_stagesReached.unite(soak.stagesReached());
        g_stagesWithModifiedKeys.unite(soak.stagesWithModifiedKeys());
        if (!ok) {
            g_allPassed = false;
            qWarning().noquote() << report; // in full: the faults and the events before them
            QFAIL(qPrintable(report.section(QLatin1Char('\n'), 0, 0)));
        }
    }
};

// QtTest's own main, with the soak's options taken out of the arguments first.
int main(int argc, char **argv)
{
    QList<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--seed" && i + 1 < argc) {
            g_options.seeds = {QByteArray(argv[++i]).toULongLong()};
            g_options.fixedRun = false;
        } else if (a == "--events" && i + 1 < argc) {
            g_options.events = QByteArray(argv[++i]).toInt();
            g_options.fixedRun = false;
        } else if (a == "--verbose") {
            g_options.verbose = true;
        } else {
            rest << argv[i];
        }
    }
    // Every event printed: more lines than QtTest lets through by default.
    QByteArray noLimit[] = {"-maxwarnings", "0"};
    if (g_options.verbose)
        rest << noLimit[0].data() << noLimit[1].data();
    int restCount = int(rest.size());
    // Always offscreen: the soak moves the pointer, which on a desktop would
    // be the user's own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QtTest's watchdog counts a whole seed: it is set past the longest run
    // the event watchdog lets through, so that a slow machine is never taken
    // for a hung one.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 runLimitMs = (qint64(g_options.events) + 2) * kEventLimit.count() * 1000;
        const qint64 limitMs = qMin<qint64>(runLimitMs, std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limitMs));
    }
    QApplication app(restCount, rest.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSoak test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, restCount, rest.data());
}

#include "test_soak.moc"
