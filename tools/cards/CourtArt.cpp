// The court panel of a card: the figure drawn once into the upper half of
// the panel and repeated upside down in the lower half; the halves meet on a
// shallow diagonal, as on printed cards. Flat colours in the classic court
// palette, outlined in dark ink. The figures themselves are drawn by
// CourtKing.cpp, CourtQueen.cpp and CourtJack.cpp from the parts in
// CourtParts.cpp.

#include "tools/cards/CourtArt.h"
#include "tools/cards/CourtParts.h"
#include "tools/cards/Suits.h"
#include "tools/common/DrawPrimitives.h"

#include <QPainterPath>

#include <utility>

namespace art {

namespace {

using namespace court;

constexpr double FigureScale = 1.15; // design units to panel pixels

Dress dressFor(int suit, int rank)
{
    const bool red = suit < 2;
    Dress d;
    switch ((rank - 11) * 2 + (red ? 0 : 1)) {
    case 0: d = {Red, Blue, Gold, Gold, false, suit}; break;   // jacks of hearts and diamonds
    case 1: d = {Blue, Red, Gold, Black, false, suit}; break;  // jacks of spades and clubs
    case 2: d = {Blue, Red, Gold, Gold, false, suit}; break;   // queens of hearts and diamonds
    case 3: d = {Red, Black, Gold, Gold, false, suit}; break;  // queens of spades and clubs
    case 4: d = {Red, Blue, Gold, Gold, false, suit}; break;   // kings of hearts and diamonds
    default: d = {Blue, Red, Gold, Black, false, suit}; break; // kings of spades and clubs
    }
    if (suit == 1 || suit == 3) {
        d.mirrored = true;
        // the second suit of each colour swaps cloak and garment
        if (d.tunic != Black)
            std::swap(d.mantle, d.tunic);
        else
            d.mantle = Blue;
    }
    return d;
}

// The region of the upper half: everything above the shallow diagonal through
// the panel's centre (lower on the left, higher on the right).
QPainterPath upperHalf(double w, double h, double tilt)
{
    return draw::closedPath({0, 0}, {{w, 0}, {w, h / 2 - tilt}, {0, h / 2 + tilt}});
}

} // namespace

void drawCourtPanel(QPainter &p, const QRectF &panel, int suit, int rank)
{
    const Dress dress = dressFor(suit, rank);
    const double w = panel.width(), h = panel.height();
    const double tilt = 7.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(panel.topLeft());

    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawRect(QRectF(0, 0, w, h));

    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(w, h);
            p.rotate(180);
        }
        p.setClipPath(upperHalf(w, h, tilt), Qt::IntersectClip);
        p.save();
        p.translate(w / 2, 0);
        p.scale(FigureScale * (dress.mirrored ? -1 : 1), FigureScale);
        p.translate(-Axis, 0);
        switch (rank) {
        case 11: drawJack(p, dress); break;
        case 12: drawQueen(p, dress); break;
        default: drawKing(p, dress); break;
        }
        p.restore();
        const double pip = 15.0;
        drawSuit(p, suit, QRectF(dress.mirrored ? w - 4 - pip : 4, 4, pip, pip));
        p.restore();
    }

    // The seam between the halves and the frame round the panel.
    p.setPen(draw::inkPen(0.9));
    p.drawLine(QPointF(0, h / 2 + tilt), QPointF(w, h / 2 - tilt));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(draw::Ink, 1.0));
    p.drawRect(QRectF(0, 0, w, h));
    p.restore();
}

} // namespace art
