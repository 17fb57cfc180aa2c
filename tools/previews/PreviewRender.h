#pragma once
// The category previews of the settings screens, made from the program itself:
// each category's first stage window is opened as a user opens it (category,
// START, the concentration countdown) with its settings at their start-up
// values, a fixed material seed and a stopped clock, offscreen on a 1280 x 800
// screen. The main window is grabbed with its title band and the stage, and
// scaled down into the category's 400 x 300 cell of the previews sheet.

#include <QImage>

#include <cstdint>

namespace tav::previews {

// The material every preview shows, and the second of its stage clock.
inline constexpr std::uint64_t materialSeed = 12345;
inline constexpr double stageMoment = 12.0;

// A whole-window grab scaled into a 400 x 300 cell: kept in proportion,
// centred on the settings screen's background, sharpened a little so that the
// small text stays readable.
QImage miniature(const QImage &screen);

// The main window as it shows the category's first stage window (1280 x 800;
// a null image when the stage did not open). Needs a QApplication; leaves the
// program state as it found it.
QImage renderFirstStage(int category);

// The 1200 x 900 previews sheet: every category's miniature in its cell (a
// null image when a stage did not open).
QImage renderPreviewSheet();

} // namespace tav::previews
