#pragma once
// The small pictures of the mental papers (drawn by the picture generator and
// embedded in the program), and the looks of the marker boxes built from them.

#include <QColor>
#include <QImage>
#include <QSize>

namespace tav::mental {

const QImage &tickPicture();             // 20 x 20, a right answer in a review
const QImage &markerPicture();           // 32 x 32, a set digit marker
const QImage &optionEmptyPicture();      // 20 x 20
const QImage &optionFilledPicture();     // 20 x 20
const QImage &rootSignPicture();         // 42 x 44, the answer grid's root sign
const QImage &overlinePicture();         // 34 x 44, over a radicand digit
const QImage &overlineMarkedPicture();   // 34 x 44, under a set marker
const QImage &rootBlockPassivePicture(); // 90 x 28, an overview question cell
const QImage &rootBlockActivePicture();  // 90 x 28, the current question's
const QImage &rootBlockResultPicture();  // 76 x 28, a review question cell

// A marker box as it shows: the box's ground, the picture (if any) from its
// top-left corner, and a 1-pixel border around it all.
QImage markerBoxLook(QSize size, const QColor &ground, const QImage *picture);

} // namespace tav::mental
