#pragma once
// Small drawing primitives of the illustrated pictures (court figures, faces):
// flat shapes outlined in dark ink, bands, dots and mirror images, all in
// design units that the caller's painter transform scales into place.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <initializer_list>

namespace art::draw {

// The outline colour of every illustrated figure.
inline const QColor Ink(30, 26, 36);

QPen inkPen(double width = 0.9);

// A shape filled with a colour and outlined in ink (no outline for width 0).
void fill(QPainter &p, const QPainterPath &path, const QColor &colour, double lineWidth = 0.9);

// A stroke with round caps and joins.
void line(QPainter &p, const QPainterPath &path, const QColor &colour, double width);
void line(QPainter &p, const QPointF &a, const QPointF &b, const QColor &colour, double width);

// A band along a path: ink edges, coloured core.
void band(QPainter &p, const QPainterPath &path, const QColor &colour, double width);

// A filled circle, outlined in ink when lineWidth > 0.
void dot(QPainter &p, const QPointF &c, double r, const QColor &colour, double lineWidth = 0.0);

// The path reflected across the vertical line x = axis.
QPainterPath mirrored(const QPainterPath &path, double axis);

// One step of an outline: a straight line to a point, or a curve to its last
// point bent by one (quadratic) or two (cubic) control points. Written as
// {x, y} for a line, {{cx, cy}, {x, y}} and {{c1x, c1y}, {c2x, c2y}, {x, y}}
// for curves, so a shape reads as one list of its points.
struct Step {
    Step(double x, double y) : count(1), points{QPointF(x, y)} {}
    Step(const QPointF &to) : count(1), points{to} {}
    Step(const QPointF &c, const QPointF &to) : count(2), points{c, to} {}
    Step(const QPointF &c1, const QPointF &c2, const QPointF &to) : count(3), points{c1, c2, to} {}
    int count;
    QPointF points[3];
};

// The open path from start along the steps.
QPainterPath path(const QPointF &start, std::initializer_list<Step> steps);
// The same path closed with a straight line back to its start.
QPainterPath closedPath(const QPointF &start, std::initializer_list<Step> steps);

// A shape symmetric about x = axis, given by one half: from start along the
// steps, straight across to the mirror image of where they end (unless they
// end on the axis), then back along the mirror images of the steps to the
// mirror image of start. symmetricShape closes it with a straight line.
QPainterPath symmetricPath(double axis, const QPointF &start, std::initializer_list<Step> half);
QPainterPath symmetricShape(double axis, const QPointF &start, std::initializer_list<Step> half);

// Dots along a path at the fractions first, first + step, ... while they
// stay within last (a fraction past 1 stands for the path's end).
void dotsAlong(QPainter &p, const QPainterPath &path, double first, double step, double last, double r,
               const QColor &colour, double lineWidth = 0.0);

} // namespace art::draw
