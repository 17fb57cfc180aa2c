#include "kit/LitButton.h"

#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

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

void LitButton::leaveEvent(QEvent *e)
{
    // The pointer went away without a move inside us being reported outside.
    if (followsPointer())
        leave();
    PictureBox::leaveEvent(e);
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
