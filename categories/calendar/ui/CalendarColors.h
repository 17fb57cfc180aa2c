#pragma once
// Colours only Calendar Dates paints with (&H00BBGGRR as the designs write
// them); the shared ones are in kit/Palette.h.

#include "kit/Palette.h"
#include "platform/ui/Pictures.h"

#include <QColor>

namespace tav::calendar::colors {

inline constexpr QColor numberCell = bgr(0x00BB9CBC);    // the question numbers' cells
inline constexpr QColor currentQuestion = palette::rightAnswer;
inline constexpr QColor gridLine = bgr(0x00D2BDD2);      // the answer sheet's lines and edge
inline constexpr QColor datePanel = bgr(0x00C9BBB1);     // the panel behind the date being asked
inline constexpr QColor questionTitle = bgr(0x00E1C8D1); // the review's column titles
inline constexpr QColor dateCell = bgr(0x00FBF7F3);      // the review's dates
inline constexpr QColor reviewLine = bgr(0x00F0F0F0);    // the review's grid lines

} // namespace tav::calendar::colors
