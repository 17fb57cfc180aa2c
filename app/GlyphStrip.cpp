/*
 * Paints four 17-pixel window glyphs from the skin and turns pointer events on them into requests.
 * hitTest maps a point to glyph 1, 2 or 4, and pointerMoved keeps m_hot lit with the hover or
 * pressed look. A left release inside the strip acts on m_hot. Glyphs 1 and 2 get their normal
 * look back before their signal is emitted, while glyph 4 emits closeRequested directly.
 */
#include "app/GlyphStrip.h"

#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QMouseEvent>

namespace tav {

namespace {
QRect lookRegion(int icon, int look)
{
    using namespace skin;
    // Row 0 is empty so that glyph numbers 1..4 index the rows directly. Row 3 uses the same
    // inactive region for all three looks.
    static const QRect table[5][3] = {
        {},
        {windowGlyphBackdropNormal, windowGlyphBackdropHover, windowGlyphBackdropPressed},
        {windowGlyphMinimizeNormal, windowGlyphMinimizeHover, windowGlyphMinimizePressed},
        {windowGlyphMaximizeInactive, windowGlyphMaximizeInactive, windowGlyphMaximizeInactive},
        {windowGlyphCloseNormal, windowGlyphCloseHover, windowGlyphClosePressed},
    };
    return table[icon][look];
}
} // namespace

GlyphStrip::GlyphStrip(QWidget *parent)
    : PictureBox(parent)
{
    setMouseTracking(true);
    resize(68, 15);
}

void GlyphStrip::drawInitialLooks()
{
    setAutoRedraw(true);
    for (int icon = 1; icon <= 4; ++icon)
        paintIcon(icon, Normal);
    refresh();
    setAutoRedraw(false);
}

void GlyphStrip::paintIcon(int icon, Look look)
{
    if (icon < 1 || icon > 4)
        return;
    // Glyph k is drawn at x = (k - 1) * 17, so glyph 4 starts at x = 51.
    copySkin((icon - 1) * 17, 0, lookRegion(icon, look));
}

int GlyphStrip::hitTest(QPointF pos)
{
    if (!(pos.y() > 0 && pos.y() <= 15))
        return 0;
    for (int k = 1; k <= 4; ++k)
        if (pos.x() > (k - 1) * 17 && pos.x() <= k * 17)
            return k == 3 ? 0 : k;
    return 0;
}

void GlyphStrip::pointerMoved(QPointF pos, Qt::MouseButtons buttons)
{
    const int v = hitTest(pos);
    // When the glyph under the pointer is unchanged, nothing is repainted.
    if (v == m_hot)
        return;
    if (m_hot)
        paintIcon(m_hot, Normal);
    if (v)
        paintIcon(v, buttons == Qt::LeftButton ? Pressed : Hover);
    m_hot = v;
}

void GlyphStrip::mouseMoveEvent(QMouseEvent *e)
{
    pointerMoved(e->position(), e->buttons());
}

void GlyphStrip::leaveEvent(QEvent *e)
{
    if (m_hot)
        paintIcon(m_hot, Normal);
    m_hot = 0;
    PictureBox::leaveEvent(e);
}

void GlyphStrip::mousePressEvent(QMouseEvent *e)
{
    m_pressed = e->button() == Qt::LeftButton;
    if (m_hot)
        paintIcon(m_hot, Pressed);
}

void GlyphStrip::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (!click)
        return;
    const int icon = m_hot;
    if (icon == 1 || icon == 2) {
        m_hot = 0;
        setAutoRedraw(true);
        paintIcon(icon, Normal);
        refresh();
        setAutoRedraw(false);
        if (icon == 1)
            emit backdropToggleRequested();
        else
            emit minimizeRequested();
    } else if (icon == 4) {
        emit closeRequested();
    }
}

} // namespace tav
