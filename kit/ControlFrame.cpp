/*
 * Draws or erases a frame around a rectangle on a PictureBox by copying pieces of the shared skin
 * sheet. Drawing and erasing go through one routine. Erasing puts background patches where the
 * frame pieces go, so erasing with the same rectangle covers the pieces a draw left.
 */
#include "kit/ControlFrame.h"

#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pictures.h"

#include <QWidget>

namespace tav {

namespace {

struct FramePieces {
    QRect top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight;
};

// Edges are tiled first and corners last, so each corner covers the edge tiles under it; positions
// stay fractional until rounded to whole pixels in put.
void paintFrame(PictureBox &window, const QRectF &r, const FramePieces &pc)
{
    const double L = r.left(), T = r.top(), W = r.width(), H = r.height();
    // Auto-redraw is on only while the canvas paints and for the refresh, then turned off again.
    window.setAutoRedraw(true);
    {
        PictureBox::Canvas p(&window);
        const QImage &sheet = pictures::skinSheet();
        auto put = [&](double x, double y, const QRect &src) {
            blit(p, nearestInt(x), nearestInt(y), sheet, src);
        };
        const int across = bandCount(W, 4);
        const int down = bandCount(H, 4);
        // Tiles step 4 pixels from 4 pixels before the rectangle's left edge, along a band just
        // above it at T - 4.
        for (int i = 0; i < across; ++i)
            put(L - 4 + 4 * i, T - 4, pc.top);
        for (int i = 0; i < across; ++i)
            put(L - 4 + 4 * i, T + H, pc.bottom);
        for (int i = 0; i < down; ++i)
            put(L - 4, T - 4 + 4 * i, pc.left);
        for (int i = 0; i < down; ++i)
            put(L + W, T - 4 + 4 * i, pc.right);
        put(L - 4, T - 4, pc.topLeft);
        put(L + W - 6, T - 4, pc.topRight);
        put(L - 4, T + H - 6, pc.bottomLeft);
        put(L + W - 6, T + H - 6, pc.bottomRight);
    }
    window.refresh();
    window.setAutoRedraw(false);
}

QRectF rectOf(const QWidget &c)
{
    return QRectF(c.geometry());
}

} // namespace

void drawControlFrame(PictureBox &window, const QRectF &r)
{
    paintFrame(window, r,
               {skin::panelFrameTopEdge, skin::panelFrameBottomEdge, skin::panelFrameLeftEdge,
                skin::panelFrameRightEdge, skin::panelFrameTopLeft, skin::panelFrameTopRight,
                skin::panelFrameBottomLeft, skin::panelFrameBottomRight});
}

void eraseControlFrame(PictureBox &window, const QRectF &r)
{
    const QRect s = skin::backgroundPatchSmall;
    const QRect l = skin::backgroundPatchLarge;
    // Small patches cover the edge positions and large patches the corner positions.
    paintFrame(window, r, {s, s, s, s, l, l, l, l});
}

void drawControlFrame(PictureBox &window, const QWidget &control)
{
    drawControlFrame(window, rectOf(control));
}

void eraseControlFrame(PictureBox &window, const QWidget &control)
{
    eraseControlFrame(window, rectOf(control));
}

} // namespace tav
