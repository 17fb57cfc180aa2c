#pragma once
// Colours only Speed Cards paints with (&H00BBGGRR as the designs write them);
// the shared ones are in kit/Palette.h.

#include "platform/ui/Pictures.h"

#include <QColor>

namespace tav::speedcards::colors {

inline constexpr QColor reviewHeader = bgr(0x00E7BC9C); // the review's header row and row numbers
inline constexpr QColor answerLine = bgr(0x00E6AC81);   // the line before each answer column

} // namespace tav::speedcards::colors
