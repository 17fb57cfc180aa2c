#pragma once
// Colours of the digit matrix (&H00BBGGRR as the designs write them); the
// shared ones are in kit/Palette.h.

#include "kit/Palette.h"
#include "platform/ui/Pictures.h"

#include <QColor>

namespace tav::digits::colors {

// The grids' grounds and lines.
inline constexpr QColor sheetBack = bgr(0x00E9F4E6);     // memorization and recall cells
inline constexpr QColor sheetFore = bgr(0x008FA08A);
inline constexpr QColor sheetLine = bgr(0x00EFFFEA);
inline constexpr QColor recallCursor = bgr(0x0080C0FF);
inline constexpr QColor resultsLine = bgr(0x008080FF);

inline constexpr QColor pageRowBack = palette::lightPanel; // memorization and recall page rows
inline constexpr QColor resultsPageRowBack = bgr(0x00BA858E);
inline constexpr QColor labelFore = bgr(0x004F5E4B);       // page numbers, row labels, page captions
inline constexpr QColor rowLabelBack = palette::blockBlue;
inline constexpr QColor resultsRowLabelBack = bgr(0x00B3C6AD);
inline constexpr QColor resultsRowLabelFore = bgr(0x00000080);
inline constexpr QColor bandLabelFore = palette::nearBlack;
inline constexpr QColor pointsBack = bgr(0x00DA8F58);
inline constexpr QColor activeBack = bgr(0x0094F9E5);      // the active group's digits
inline constexpr QColor activeFore = bgr(0x00000040);
inline constexpr QColor activeLabelBack = bgr(0x00C1EAAC); // its header and label cells
inline constexpr QColor visitedBack = bgr(0x00FFFFFF);     // a group that has been active
inline constexpr QColor groupBorder = bgr(0x00B3C6AD);
inline constexpr QColor resultsGroupBorder = bgr(0x00000000);
inline constexpr QColor correctCell = palette::rightAnswer;
inline constexpr QColor wrongCell = palette::wrongAnswer;
inline constexpr QColor blankCell = bgr(0x00B9B9FF);

} // namespace tav::digits::colors
