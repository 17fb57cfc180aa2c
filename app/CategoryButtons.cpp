/*
 * Paints the eight category buttons into one picture box and turns pointer events into a chosen
 * category. hitTest maps a point to a button through buttonOrigin. pointerMoved keeps m_hot, the
 * lit button, repainting only the faces that change. A press records m_pressed, and a left release
 * inside the box emits categoryChosen for the lit button. Afterwards the box re-runs pointerMoved
 * at the cursor's current place if it is still shown.
 */
#include "app/CategoryButtons.h"

#include "core/AppState.h"
#include "kit/LitButton.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace tav {

CategoryButtons::CategoryButtons(QWidget *parent)
    : PictureBox(parent)
{
    setBackColor(Qt::white);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QPoint CategoryButtons::buttonOrigin(int n)
{
    // Columns are 390 pixels apart and rows 55 apart; for n = 6, (6 - 1) / 4 = 1 and (6 - 1) % 4 =
    // 1, which gives (390, 55).
    return {390 * ((n - 1) / 4), 55 * ((n - 1) % 4)};
}

int CategoryButtons::hitTest(QPointF pos)
{
    for (int n = 1; n <= 8; ++n) {
        const QPoint o = buttonOrigin(n);
        // The left and top edges are excluded, so x = 0 misses button 1. The gaps at x 361..390
        // and between rows (y 51..55) hit nothing.
        if (pos.x() > o.x() && pos.x() <= o.x() + 360 && pos.y() > o.y() && pos.y() <= o.y() + 50)
            return n;
    }
    return 0;
}

void CategoryButtons::paintFace(int n, ButtonLook look)
{
    const QPoint o = buttonOrigin(n);
    // The caption is looked up under "Category" followed by the number, e.g. "Category3".
    const QString caption = getLanguageText(QStringLiteral("Category") + QString::number(n));
    // 13 points, one point smaller while the caption is wider than 340 pixels;
    // the width measured on the way places the caption.
    const FittedCaption fit = fitCaption(caption, QStringLiteral("Tahoma"), 13, true, 340, 1);
    CaptionStyle style; // black, &H004040, black
    Canvas p(this);
    paintButton(p, o.x(), o.y(), 360, 50, look, caption, tav::font(QStringLiteral("Tahoma"), fit.points, true), style,
                fit.width);
}

void CategoryButtons::drawCategoryButtons()
{
    // With auto-redraw on, drawing goes into the lasting image; refresh shows that image, and
    // auto-redraw is switched off again afterwards.
    setAutoRedraw(true);
    cls();
    {
        Canvas p(this);
        const int h = nearestInt(height());
        // The background is a 10-pixel-wide skin strip whose height is capped at the skin's
        // maximum, tiled across the box's width.
        const QRect src(skin::categoryButtonsBackground, QSize(10, qMin(h, skin::categoryButtonsBackgroundMaxHeight)));
        for (int i = 0, n = bandCount(width(), 10); i < n; ++i)
            blit(p, 10 * i, 0, pictures::skinSheet(), src);
    }
    for (int n = 1; n <= 8; ++n)
        paintFace(n, ButtonLook::Normal);
    refresh();
    setAutoRedraw(false);
}

void CategoryButtons::pointerMoved(QPointF pos, Qt::MouseButtons buttons)
{
    const int candidate = hitTest(pos);
    if (candidate != m_hot) {
        if (m_hot > 0)
            paintFace(m_hot, ButtonLook::Normal);
        if (candidate > 0)
            paintFace(candidate, buttons == Qt::LeftButton ? ButtonLook::Pressed : ButtonLook::Hover);
        m_hot = candidate;
    }
    setCursor(m_hot > 0 ? handCursor() : QCursor(Qt::ArrowCursor));
}

void CategoryButtons::mouseMoveEvent(QMouseEvent *e)
{
    pointerMoved(e->position(), e->buttons());
}

void CategoryButtons::leaveEvent(QEvent *e)
{
    if (m_hot > 0) {
        paintFace(m_hot, ButtonLook::Normal);
        m_hot = 0;
    }
    setCursor(Qt::ArrowCursor);
    PictureBox::leaveEvent(e);
}

void CategoryButtons::mousePressEvent(QMouseEvent *e)
{
    m_pressed = e->button() == Qt::LeftButton;
    if (m_hot > 0)
        paintFace(m_hot, ButtonLook::Pressed);
}

void CategoryButtons::mouseReleaseEvent(QMouseEvent *e)
{
    // A click needs a left press recorded by this box and a left release inside it. A release over
    // no button does nothing.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (!click || m_hot == 0)
        return;
    const int chosen = m_hot;
    setAutoRedraw(true);
    paintFace(chosen, ButtonLook::Normal);
    refresh();
    setAutoRedraw(false);
    // A slot connected to categoryChosen may delete this box, so the guard stops any member access
    // after the emit.
    QPointer<CategoryButtons> self(this);
    emit categoryChosen(chosen);
    if (!self)
        return;
    m_hot = 0;
    // Having let go of the pointer, the box follows it once where it is now,
    // as if it had moved (it is hidden once the category has opened).
    const QPoint global = QCursor::pos();
    // The cursor is re-checked only while the box is visible and the pointer reaches it, so a
    // hidden box lights nothing.
    if (isVisible() && pointerReaches(this, global))
        pointerMoved(mapFromGlobal(QPointF(global)), e->buttons());
}

} // namespace tav
