#pragma once
// Small drawing primitives of the illustrated pictures (court figures, faces):
// flat shapes outlined in dark ink, bands, dots and mirror images, all in
// design units that the caller's painter transform scales into place.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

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

} // namespace art::draw
