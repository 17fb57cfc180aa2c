#pragma once
// Colours only Names and Faces paints with (&H00BBGGRR as the designs write
// them); the shared ones are in kit/Palette.h.

#include "platform/ui/Pictures.h"

#include <QColor>

namespace tav::namesfaces::colors {

inline constexpr QColor activeName = bgr(0x00D7FFFF);  // the name cells of the highlighted face
inline constexpr QColor emptyAnswer = bgr(0x00E3E3FF); // a result with nothing typed

} // namespace tav::namesfaces::colors
