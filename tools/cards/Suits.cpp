/*
 * Builds each suit's outline in a 100 x 100 design box, scales it to fit the caller's rectangle
 * and fills it. drawSuit without a colour looks up suitColor and passes to the coloured overload,
 * which asks suitPath for the outline; suitPath picks a shape by suit number and maps it into the
 * box. The painter's state is saved before the fill and restored after it, so the caller's pen,
 * brush and hints come back unchanged.
 */
#include "tools/cards/Suits.h"

#include <QTransform>

namespace art {

namespace {

// Each shape is designed in a 100 x 100 box and scaled into place.
QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(50, 96);
    p.cubicTo(38, 80, 4, 60, 4, 32);
    p.cubicTo(4, 14, 17, 4, 30, 4);
    p.cubicTo(40, 4, 47, 10, 50, 20);
    p.cubicTo(53, 10, 60, 4, 70, 4);
    p.cubicTo(83, 4, 96, 14, 96, 32);
    p.cubicTo(96, 60, 62, 80, 50, 96);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(50, 2);
    p.quadTo(66, 30, 86, 50);
    p.quadTo(66, 70, 50, 98);
    p.quadTo(34, 70, 14, 50);
    p.quadTo(34, 30, 50, 2);
    p.closeSubpath();
    return p;
}

QPainterPath stem()
{
    QPainterPath p;
    p.moveTo(47, 62);
    p.cubicTo(47, 78, 40, 90, 28, 97);
    p.lineTo(72, 97);
    p.cubicTo(60, 90, 53, 78, 53, 62);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(50, 2);
    p.cubicTo(62, 22, 95, 38, 95, 60);
    p.cubicTo(95, 76, 82, 84, 70, 84);
    p.cubicTo(61, 84, 54, 79, 50, 70);
    p.cubicTo(46, 79, 39, 84, 30, 84);
    p.cubicTo(18, 84, 5, 76, 5, 60);
    p.cubicTo(5, 38, 38, 22, 50, 2);
    p.closeSubpath();
    // Uniting the stem merges its outline with the blade, so the fill has no seam where they
    // overlap.
    return p.united(stem());
}

QPainterPath club()
{
    QPainterPath p;
    p.addEllipse(QPointF(50, 26), 22, 22);
    p.addEllipse(QPointF(26, 60), 22, 22);
    p.addEllipse(QPointF(74, 60), 22, 22);
    QPainterPath centre;
    centre.addRect(40, 40, 20, 24);
    p = p.united(centre);
    return p.united(stem());
}

} // namespace

QPainterPath suitPath(int suit, const QRectF &box)
{
    QPainterPath unit;
    switch (suit) {
    case 0: unit = heart(); break;
    case 1: unit = diamond(); break;
    case 2: unit = spade(); break;
    // Any number other than 0, 1 or 2, including a negative one, draws a club.
    default: unit = club(); break;
    }
    const QRectF b = unit.boundingRect();
    // The shape is scaled to fit its tighter side and centred. The diamond spans 72 x 96, so a 48
    // x 48 box gives s = min(0.667, 0.5) = 0.5 and a 36 x 48 diamond in the middle.
    const double s = qMin(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(unit);
}

QColor suitColor(int suit)
{
    // Any number other than 0 or 1 gets the dark colour.
    return (suit == 0 || suit == 1) ? QColor(204, 22, 38) : QColor(24, 24, 30);
}

void drawSuit(QPainter &p, int suit, const QRectF &box)
{
    drawSuit(p, suit, box, suitColor(suit));
}

void drawSuit(QPainter &p, int suit, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(suitPath(suit, box));
    p.restore();
}

} // namespace art
