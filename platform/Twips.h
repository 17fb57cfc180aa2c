#pragma once
// Table column widths and row heights are kept in twips, as the screens are
// designed: 15 twips to the pixel. Values are stored as written and read back
// exactly; only drawing converts them.

namespace tav {

inline constexpr int TwipsPerPixel = 15;

inline constexpr double twipsToPixels(double twips) { return twips / TwipsPerPixel; }
inline constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

} // namespace tav
