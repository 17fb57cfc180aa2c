/*
 * Small drawing helpers for the card pictures: paths built from short lists of steps, ink-outlined
 * fills, lines, bordered bands, dots and mirror images. path() does the step walking, and
 * closedPath, symmetricPath and symmetricShape are built on it. Every painting helper sets the
 * painter's pen and brush itself before drawing, so the calls can come in any order, but each one
 * leaves those settings changed for whatever draws next.
 */
#include "tools/common/DrawPrimitives.h"

#include <QTransform>

#include <algorithm>

namespace art::draw {

QPen inkPen(double width)
{
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter &p, const QPainterPath &path, const QColor &colour, double lineWidth)
{
    // A lineWidth of zero or less gives no outline at all; anything above it outlines the fill in
    // ink with round caps and joins.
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
    // The ink stroke is 1.6 wider and goes down first, so 0.8 of ink shows along each side of the
    // coloured stroke.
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
    // Maps x to 2 * axis - x, so about axis 53 a point at x 41 lands at 65 and y is unchanged.
    t.scale(-1, 1);
    return t.map(path);
}

QPainterPath path(const QPointF &start, std::initializer_list<Step> steps)
{
    QPainterPath result;
    result.moveTo(start);
    for (const Step &s : steps) {
        // A step holding one point is a straight line and two points make a quadratic curve; any
        // other count is taken as a cubic.
        switch (s.count) {
        case 1: result.lineTo(s.points[0]); break;
        case 2: result.quadTo(s.points[0], s.points[1]); break;
        default: result.cubicTo(s.points[0], s.points[1], s.points[2]); break;
        }
    }
    return result;
}

QPainterPath closedPath(const QPointF &start, std::initializer_list<Step> steps)
{
    QPainterPath result = path(start, steps);
    result.closeSubpath();
    return result;
}

QPainterPath symmetricPath(double axis, const QPointF &start, std::initializer_list<Step> half)
{
    QPainterPath result = path(start, half);
    const auto mirror = [axis](const QPointF &q) { return QPointF(2 * axis - q.x(), q.y()); };
    const Step *steps = half.begin();
    const int n = int(half.size());
    // If the half ends off the axis, a straight segment crosses to its mirror image before the
    // walk back begins. A half ending on the axis joins directly.
    const QPointF end = n > 0 ? steps[n - 1].points[steps[n - 1].count - 1] : start;
    if (end.x() != axis)
        result.lineTo(mirror(end));
    // Each step walked backwards: its control points in reverse order, ending
    // where the step began.
    for (int i = n - 1; i >= 0; --i) {
        const Step &s = steps[i];
        const QPointF from = i > 0 ? steps[i - 1].points[steps[i - 1].count - 1] : start;
        switch (s.count) {
        case 1: result.lineTo(mirror(from)); break;
        case 2: result.quadTo(mirror(s.points[0]), mirror(from)); break;
        // Walking a cubic backwards swaps its two control points and ends at the mirrored start of
        // the step, so the second half retraces the first exactly.
        default: result.cubicTo(mirror(s.points[1]), mirror(s.points[0]), mirror(from)); break;
        }
    }
    return result;
}

QPainterPath symmetricShape(double axis, const QPointF &start, std::initializer_list<Step> half)
{
    QPainterPath result = symmetricPath(axis, start, half);
    result.closeSubpath();
    return result;
}

void dotsAlong(QPainter &p, const QPainterPath &path, double first, double step, double last, double r,
               const QColor &colour, double lineWidth)
{
    // t is clamped to 1, so a last value a little above 1 still places the end point even when
    // float steps overshoot it. With first 0.06, step 0.13 and last 1.0 the dots fall at 0.06,
    // 0.19, up to 0.97, which makes eight.
    for (double t = first; t <= last; t += step)
        dot(p, path.pointAtPercent(std::min(t, 1.0)), r, colour, lineWidth);
}

} // namespace art::draw
