#pragma once
// The court figures of the card sheets: jack, queen and king of each suit,
// drawn as a framed, double-ended panel in the classic card palette.

#include <QPainter>
#include <QRectF>

namespace art {

// Draws the court panel of the given suit (0 hearts, 1 diamonds, 2 spades,
// 3 clubs) and rank (11 jack, 12 queen, 13 king) into the panel rectangle.
// The panel is point-symmetric about its centre, like a real court card.
void drawCourtPanel(QPainter &p, const QRectF &panel, int suit, int rank);

} // namespace art
