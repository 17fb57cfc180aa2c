#include "kit/LitButton.h"

#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace tav {

bool pointerReaches(const QWidget *w, QPoint global)
{
    const QWidget *top = w->window();
    const QWidget *active = QApplication::activeWindow();
    if (active && active != top && active->isVisible() && active->frameGeometry().contains(global))
        return false;
    const QWidget *under = top->childAt(top->mapFromGlobal(global));
    return !under || under == w || w->isAncestorOf(under);
}

LitButton::LitButton(QWidget *parent)
    : PictureBox(parent)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void LitButton::pointerMoved(QPointF pos, Qt::MouseButtons buttons)
{
    if (!followsPointer())
        return;
    const bool inside = pos.x() > 0 && pos.x() <= width() && pos.y() > 0 && pos.y() <= height();
    if (!inside) {
        leave();
    } else if (!m_hover) {
        paintTransient(buttons == Qt::LeftButton ? Look::Pressed : Look::Hover);
        m_hover = true;
    }
    setCursor(m_hover ? handCursor() : QCursor(Qt::ArrowCursor));
}

void LitButton::leave()
{
    if (!m_hover)
        return;
    paintTransient(Look::Normal);
    m_hover = false;
    setCursor(Qt::ArrowCursor);
}

void LitButton::goOut()
{
    m_hover = false;
    setCursor(Qt::ArrowCursor);
}

void LitButton::mouseMoveEvent(QMouseEvent *e)
{
    pointerMoved(e->position(), e->buttons());
}

namespace {

// Whether a modal window other than w's own is showing: the toolkit takes the
// pointer from the window below it as it opens.
bool modalWindowOver(const QWidget *w)
{
    const QWidget *own = w->window();
    for (const QWidget *top : QApplication::topLevelWidgets())
        if (top != own && top->isModal() && top->isVisible())
            return true;
    return false;
}

} // namespace

void LitButton::leaveEvent(QEvent *e)
{
    // The pointer went away without a move inside us being reported outside;
    // a box opening over the window takes it while it rests on us.
    if (followsPointer() && !(m_hover && modalWindowOver(this)))
        leave();
    PictureBox::leaveEvent(e);
}

void LitButton::hideEvent(QHideEvent *e)
{
    // A hidden button is no longer under the pointer, even while a box is
    // open over its window.
    if (followsPointer())
        leave();
    PictureBox::hideEvent(e);
}

bool LitButton::event(QEvent *e)
{
    if (e->type() == QEvent::WindowUnblocked) {
        // The box that held the window is going away: once it has, the button
        // follows the pointer where it rests now.
        QTimer::singleShot(0, this, [this] { followPointerNow(QGuiApplication::mouseButtons()); });
    }
    return PictureBox::event(e);
}

void LitButton::mousePressEvent(QMouseEvent *e)
{
    m_pressedInside = e->button() == Qt::LeftButton;
    if (m_hover)
        paintTransient(Look::Pressed);
}

void LitButton::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressedInside && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressedInside = false;
    if (!click || !m_hover)
        return;
    paintLastingNormal();
    m_hover = false;
    QPointer<LitButton> self(this);
    emit activated();
    if (self)
        self->followPointerNow(e->buttons());
}

void LitButton::followPointerNow(Qt::MouseButtons buttons)
{
    if (!isVisible())
        return;
    const QPoint global = QCursor::pos();
    if (pointerReaches(this, global))
        pointerMoved(mapFromGlobal(QPointF(global)), buttons);
}

} // namespace tav
