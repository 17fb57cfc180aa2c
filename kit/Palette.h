#pragma once
// The colours that more than one part of the program paints with. A colour
// that only one category uses is declared with that category's own colours
// (its ui/<Category>Colors.h), in the same form: a constant QColor written as
// the designs give it, &H00BBGGRR.

#include "platform/ui/Pictures.h"

#include <QColor>

namespace tav::palette {

// The ground of the main window and of every stage window.
inline constexpr QColor stageBack = bgr(0x00EDD6C5);
// The ground of the tables of faces, answers and reviews.
inline constexpr QColor reviewCell = bgr(0x00FBEFE5);
// The clock panel's and the notices' ground; the typing highlight.
inline constexpr QColor lightPanel = bgr(0x00F8E5D7);
// The grounds of the calculation grids; the notice's title cell.
inline constexpr QColor gridBlue = bgr(0x00EEBC97);
// A block of cells on the face and calculation grids; row labels.
inline constexpr QColor blockBlue = bgr(0x00E3AB83);
// The block of the current face or question.
inline constexpr QColor activeBlock = bgr(0x0080F9E5);
// The two lines that give a block its raised edge.
inline constexpr QColor edgeDark = bgr(0x00808080);
inline constexpr QColor edgeLight = bgr(0x00E0E0E0);

// Text.
inline constexpr QColor red = bgr(0x000000FF);       // scores, stage captions, marked answers
inline constexpr QColor navy = bgr(0x00800000);      // category captions
inline constexpr QColor clockInk = bgr(0x0067030B);  // clock figures, settings captions
inline constexpr QColor darkText = bgr(0x00404040);
// Text on a highlighted block: black that a cell tells apart from the grid's default.
inline constexpr QColor nearBlack = bgr(0x00010101);
inline constexpr QColor strongBlue = bgr(0x00C00000); // links, the results grid's cursor
inline constexpr QColor silver = bgr(0x00C0C0C0);    // fixed cells and header lines

// Verdicts of an answer.
inline constexpr QColor rightAnswer = bgr(0x008CDDA0);
inline constexpr QColor wrongAnswer = bgr(0x005959FF);

} // namespace tav::palette
