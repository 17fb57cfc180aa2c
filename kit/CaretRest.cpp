#include "kit/CaretRest.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QWidget>

namespace tav {

namespace {
int g_restAfterMs = 10000;
} // namespace

void CaretRest::setRestAfterMs(int ms)
{
    g_restAfterMs = ms;
}

int CaretRest::restAfterMs()
{
    return g_restAfterMs;
}

CaretRest::CaretRest(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(g_restAfterMs);
    connect(&m_timer, &QTimer::timeout, this, &CaretRest::rest);
    // The keys go to whichever child has the focus (an editor made later
    // too): the program's input is watched, and only this window's counts.
    qApp->installEventFilter(this);
    // A window made ahead of time (during a countdown) starts counting when
    // it shows.
    if (window->isVisible())
        m_timer.start();
}

CaretRest::~CaretRest()
{
    wake();
}

bool CaretRest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (watched != m_window)
            break;
        Q_FALLTHROUGH();
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (auto *w = qobject_cast<QWidget *>(watched); w && m_window && (w == m_window || m_window->isAncestorOf(w))) {
            wake();
            m_timer.start();
        }
        break;
    default: break;
    }
    return false;
}

void CaretRest::rest()
{
    QStyleHints *hints = QGuiApplication::styleHints();
    if (m_resting || hints->cursorFlashTime() <= 0)
        return; // resting already, or the platform does not blink carets
    m_blinkTime = hints->cursorFlashTime();
    m_resting = true;
    // Every blinking caret stops, shown.
    hints->setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (!m_resting)
        return;
    m_resting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_blinkTime);
}

} // namespace tav
