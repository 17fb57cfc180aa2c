#pragma once
// Colours of the calculation papers (&H00BBGGRR as the designs write them);
// the shared ones are in kit/Palette.h.

#include "kit/Palette.h"
#include "platform/ui/Pictures.h"

#include <QColor>

namespace tav::mental::colors {

inline constexpr QColor answerCell = palette::stageBack;  // an answer cell: the window's ground
inline constexpr QColor highlight = palette::lightPanel;  // typing highlight, block ground
inline constexpr QColor mirrorRow = palette::blockBlue;   // an answer mirror
inline constexpr QColor mirrorRowActive = bgr(0x00D8FFF7);
inline constexpr QColor rootHeader = bgr(0x00EEF0DD);     // the square-root review's header cells

} // namespace tav::mental::colors
