#include "kit/PageArrow.h"

#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QMouseEvent>

namespace tav {

PageArrow::PageArrow(Direction direction, QWidget *parent)
    : PictureBox(parent)
    , m_direction(direction)
{
    setBackColor(Qt::white);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    resize(85, 43);
}

void PageArrow::paintPageButton(const QString &look)
{
    int x = -1;
    if (look == QLatin1String("N"))
        x = 740;
    else if (look == QLatin1String("H"))
        x = 800;
    else if (look == QLatin1String("P"))
        x = 860;
    else if (look == QLatin1String("Pas"))
        x = 920;
    if (x < 0)
        return;
    const QRect src(x, m_direction == Prev ? 629 : 569, 60, 60);
    if (look == QLatin1String("N") || look == QLatin1String("Pas")) {
        setAutoRedraw(true);
        cls();
        copySkin(0, 0, src);
        refresh();
        setAutoRedraw(false);
        m_persistentLook = look;
    } else {
        copySkin(0, 0, src);
    }
}

void PageArrow::setTag(const QString &tag)
{
    m_tag = tag;
    if (disabled()) {
        m_hover = false;
        setCursor(Qt::ArrowCursor);
    }
}

void PageArrow::pointerMoved(QPointF pos, Qt::MouseButtons buttons)
{
    if (disabled())
        return;
    const bool inside = pos.x() > 0 && pos.x() <= width() && pos.y() > 0 && pos.y() <= height();
    if (!inside) {
        if (m_hover)
            paintPageButton(QStringLiteral("N"));
        m_hover = false;
    } else if (!m_hover) {
        paintPageButton(buttons == Qt::LeftButton ? QStringLiteral("P") : QStringLiteral("H"));
        m_hover = true;
    }
    setCursor(m_hover ? handCursor() : QCursor(Qt::ArrowCursor));
}

void PageArrow::mouseMoveEvent(QMouseEvent *e)
{
    pointerMoved(e->position(), e->buttons());
}

void PageArrow::leaveEvent(QEvent *e)
{
    if (m_hover && !disabled()) {
        paintPageButton(QStringLiteral("N"));
        m_hover = false;
        setCursor(Qt::ArrowCursor);
    }
    PictureBox::leaveEvent(e);
}

void PageArrow::mousePressEvent(QMouseEvent *e)
{
    m_pressedInside = e->button() == Qt::LeftButton;
    if (m_hover)
        paintPageButton(QStringLiteral("P"));
}

void PageArrow::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressedInside && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressedInside = false;
    if (!click || !m_hover)
        return;
    paintPageButton(QStringLiteral("N"));
    m_hover = false;
    emit activated();
}

void PageArrow::resizeEvent(QResizeEvent *e)
{
    PictureBox::resizeEvent(e);
    paintPageButton(m_direction == Next ? QStringLiteral("N") : QStringLiteral("Pas"));
}

} // namespace tav
