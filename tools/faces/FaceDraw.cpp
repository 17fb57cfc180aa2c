/*
 * Provides colour arithmetic, path builders, painting helpers and a seeded pseudo-random sequence.
 * The colour helpers round each channel to the nearest integer and clamp it to 0..255. smoothCurve
 * turns a list of points into cubic segments. shadowSide and fillShaded paint a flat fill, then
 * the sliver left when a shifted copy of the shape is removed. Dice advances its 64-bit state on
 * each call, so its output depends only on the seed and the number of draws.
 */
#include "tools/faces/FaceDraw.h"

#include <QTransform>

#include <algorithm>

namespace art::faces {

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Rounds to the nearest value before clamping: x=100, y=201, t=0.5 gives 150.5, then 151.
    auto ch = [t](int x, int y) { return std::clamp(int(x + (y - x) * t + 0.5), 0, 255); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
}

QColor shade(const QColor &c, double f)
{
    if (f <= 1.0) {
        QColor d(std::clamp(int(c.red() * f + 0.5), 0, 255), std::clamp(int(c.green() * f + 0.5), 0, 255),
                 std::clamp(int(c.blue() * f + 0.5), 0, 255), c.alpha());
        return d;
    }
    // Above 1, blends towards white with the same alpha, so f=1.5 goes halfway there; f≥2
    // overshoots and clamps at 255.
    return mix(c, QColor(255, 255, 255, c.alpha()), f - 1.0);
}

QColor withAlpha(const QColor &c, double alpha)
{
    QColor d = c;
    d.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return d;
}

QColor shadowTone(const QColor &c, double depth)
{
    // Shadows are a little warmer and more saturated than the lit surface.
    const double r = c.red() * depth, g = c.green() * depth * 0.94, b = c.blue() * depth * 0.92;
    return QColor(std::clamp(int(r + 0.5), 0, 255), std::clamp(int(g + 0.5), 0, 255), std::clamp(int(b + 0.5), 0, 255),
                  c.alpha());
}

QPainterPath smoothCurve(const QList<QPointF> &pts, bool closed, double tension)
{
    QPainterPath path;
    const int n = int(pts.size());
    if (n == 0)
        return path;
    path.moveTo(pts[0]);
    if (n == 1)
        return path;
    // Closed curves wrap the index (-1 becomes n-1); open curves clamp it, so the end segments
    // reuse their endpoint as neighbour.
    auto at = [&](int i) {
        if (closed)
            return pts[((i % n) + n) % n];
        return pts[std::clamp(i, 0, n - 1)];
    };
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Tension 1 puts each control point one sixth of the neighbours' span from its anchor.
        const QPointF c1 = p1 + (p2 - p0) * (tension / 6.0);
        const QPointF c2 = p2 - (p3 - p1) * (tension / 6.0);
        path.cubicTo(c1, c2, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QList<QPointF> mirrored(double cx, const QList<QPointF> &rightHalf)
{
    QList<QPointF> all = rightHalf;
    // Skips the first and last points, which lie on the axis, so they are not duplicated. Fewer
    // than three points appends nothing.
    for (int i = int(rightHalf.size()) - 2; i >= 1; --i)
        all.append(QPointF(2 * cx - rightHalf[i].x(), rightHalf[i].y()));
    return all;
}

QPainterPath shadowSide(const QPainterPath &shape, double dx, double dy)
{
    return shape.subtracted(shape.translated(-dx, -dy));
}

QPainterPath ellipsePath(const QPointF &c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath rectPath(const QRectF &r, double radius)
{
    QPainterPath p;
    if (radius > 0)
        p.addRoundedRect(r, radius, radius);
    else
        p.addRect(r);
    return p;
}

void fillPath(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void fillShaded(QPainter &p, const QPainterPath &path, const QColor &colour, double depth, double dx, double dy)
{
    fillPath(p, path, colour);
    // The shadow's alpha scales with the fill's alpha.
    fillPath(p, shadowSide(path, dx, dy), withAlpha(shadowTone(colour, depth), 0.75 * colour.alphaF()));
}

std::uint64_t Dice::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Dice::uniform()
{
    // Keeps the top 53 bits and divides by 2^53, giving [0, 1).
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace art::faces
