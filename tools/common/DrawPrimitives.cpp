#include "tools/common/DrawPrimitives.h"

#include <QTransform>

namespace art::draw {

QPen inkPen(double width)
{
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter &p, const QPainterPath &path, const QColor &colour, double lineWidth)
{
    p.setPen(lineWidth > 0 ? inkPen(lineWidth) : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawPath(path);
}

void line(QPainter &p, const QPainterPath &path, const QColor &colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void line(QPainter &p, const QPointF &a, const QPointF &b, const QColor &colour, double width)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    line(p, path, colour, width);
}

void band(QPainter &p, const QPainterPath &path, const QColor &colour, double width)
{
    line(p, path, Ink, width + 1.6);
    line(p, path, colour, width);
}

void dot(QPainter &p, const QPointF &c, double r, const QColor &colour, double lineWidth)
{
    p.setPen(lineWidth > 0 ? inkPen(lineWidth) : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

QPainterPath mirrored(const QPainterPath &path, double axis)
{
    QTransform t;
    t.translate(2 * axis, 0);
    t.scale(-1, 1);
    return t.map(path);
}

} // namespace art::draw
