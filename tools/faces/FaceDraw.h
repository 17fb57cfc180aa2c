#pragma once
// Small drawing helpers of the portrait painter: colour arithmetic, smooth
// curves through points, mirrored outlines and the one-sided shading every
// part of a portrait gets from the same light (upper left).

#include "tools/common/DrawPrimitives.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>

namespace art::faces {

// --- Colours -------------------------------------------------------------------------

// a + (b - a) * t, channel by channel, alpha included.
QColor mix(const QColor &a, const QColor &b, double t);
// Darker (f < 1, multiplied towards black) or lighter (f > 1, towards white by f - 1).
QColor shade(const QColor &c, double f);
QColor withAlpha(const QColor &c, double alpha);
// The darker, warmer tone a coloured surface takes in its own shadow.
QColor shadowTone(const QColor &c, double depth = 0.78);

// --- Paths ---------------------------------------------------------------------------

// A smooth curve through the points (Catmull-Rom segments written as cubic
// Béziers); closed curves return to the first point.
QPainterPath smoothCurve(const QList<QPointF> &pts, bool closed, double tension = 1.0);

// The full outline of a shape that is symmetric about x = cx, given its right
// half from the top point on the axis down to the bottom point on the axis.
QList<QPointF> mirrored(double cx, const QList<QPointF> &rightHalf);

// The part of a shape facing away from the light: the shape minus itself moved
// towards the light by (dx, dy).
QPainterPath shadowSide(const QPainterPath &shape, double dx, double dy);

QPainterPath ellipsePath(const QPointF &c, double rx, double ry);
QPainterPath rectPath(const QRectF &r, double radius = 0);

// --- Painting ------------------------------------------------------------------------

void fillPath(QPainter &p, const QPainterPath &path, const QColor &colour);
// Strokes (round caps and joins) and reflections come from the shared
// primitives: draw::line, draw::mirrored.
// A path filled with colour and shaded on the side away from the light.
void fillShaded(QPainter &p, const QPainterPath &path, const QColor &colour, double depth = 0.8,
                double dx = 3.0, double dy = 2.0);

// --- Deterministic variation ------------------------------------------------------------

// A small, fixed pseudo-random sequence (splitmix64), the same on every build.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t m_state;
};

} // namespace art::faces
