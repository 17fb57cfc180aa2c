#pragma once
// The pieces of the skin sheet and the other pictures of the skin, each drawn
// into its place on the sheet (coordinates from platform/SkinRegions.h).

#include <QImage>
#include <QRect>

namespace art::parts {

void drawClockTab(QImage &sheet);
void drawWindowGlyphs(QImage &sheet);
void drawButtonFaces(QImage &sheet);
void drawOptionPictures(QImage &sheet);
void drawControlFrameSample(QImage &sheet);
void drawPageBar(QImage &sheet);
void drawTiles(QImage &sheet);
void drawSuitSquares(QImage &sheet);
void drawRecallSamples(QImage &sheet);

// The product logo (five coloured brains over the wordmark) into `box`.
void drawMainLogo(QImage &sheet, const QRect &box);

QImage drawHandCursor();          // 32 x 32, transparent, fingertip at (10, 10)
QImage drawIcon(int size);        // program icon, size x size

} // namespace art::parts
