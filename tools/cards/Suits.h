#pragma once
// The four suit shapes, shared by every picture that shows a suit (card pips,
// the skin's suit squares, the review's suit pictures) so they all match.
// Suit numbers as the program uses them: 0 hearts, 1 diamonds, 2 spades, 3 clubs.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace art {

// The suit's outline filling the box (kept in proportion, centred).
QPainterPath suitPath(int suit, const QRectF &box);

// Red for hearts and diamonds, near-black for spades and clubs.
QColor suitColor(int suit);

// Fills the suit into the box with antialiasing.
void drawSuit(QPainter &p, int suit, const QRectF &box);
void drawSuit(QPainter &p, int suit, const QRectF &box, const QColor &color);

} // namespace art
