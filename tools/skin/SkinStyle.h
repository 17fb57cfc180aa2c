#pragma once
// The skin's shared look: its palette, a small supersampling rasteriser for
// rounded panels (so that edges, tiles and corners cut from one picture agree
// pixel for pixel), and the window chrome (border, title band, header column)
// that the skin sheet and the previews both draw.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

namespace art::look {

// --- Palette ------------------------------------------------------------------
// Colours the program paints itself as well; they must stay exactly these.
inline const QColor panel(197, 214, 237);       // window background, inner panel
inline const QColor clockTab(215, 229, 248);    // clock panel and caption strip
inline const QColor tileNormal(242, 254, 234);  // memorisation tile, seen look
inline const QColor tileCurrent(243, 238, 107); // memorisation tile, current look
inline const QColor placeMarker(129, 172, 230);

// The skin's own colours.
inline const QColor outside(52, 58, 72);        // beyond the rounded window corners
inline const QColor outline(34, 52, 100);       // thin outer line of the window
inline const QColor titleTop(170, 196, 238);    // title band, first row under the outline
inline const QColor titleBottom(120, 152, 212); // title band, last row above its base line
inline const QColor titleBase(66, 96, 160);     // base line of the title band
inline const QColor frameInner(78, 108, 170);   // inner line of the side and bottom border
inline const QColor underline(70, 102, 166);    // line under the caption strip
inline const QColor underlineSoft(150, 176, 220);
inline const QColor badgeTop(34, 52, 118);      // the small wordmark's dark shield
inline const QColor badgeBottom(16, 28, 78);
inline const QColor listCard(214, 202, 186);    // recall list card interior (taupe)
inline const QColor slotCard(172, 202, 246);    // recall slot, card part interior (blue)
inline const QColor slotNumber(250, 186, 164);  // recall slot, number part (salmon)
inline const QColor slotCursor(160, 222, 146);  // recall slot, cursor number part (green)
inline const QColor frameSampleBlue(92, 136, 206);
inline const QColor glyphInk(24, 36, 84);

// --- Geometry of the chrome ----------------------------------------------------
inline constexpr int titleBandHeight = 25;  // rows 0..24; row 24 is its base line
inline constexpr int captionBottom = 54;    // the caption strip ends above this row
inline constexpr int stripEndInset = 14;    // strip's right end, from the window edge
inline constexpr int borderWidth = 6;       // side and bottom border: outline, 4 shades, inner line
inline constexpr int topCornerRadius = 8;
inline constexpr int bottomCornerRadius = 11;
inline constexpr int headerHeight = 97;

QColor mix(const QColor &a, const QColor &b, double t); // t = 0 gives a
QColor titleBandColor(int row);                         // rows 0..24
QColor borderRingColor(int ring);                       // ring 0 = outer line .. 5 = inner line

// --- Rasterising ---------------------------------------------------------------
// Signed distance from (x, y) to the outline of a rectangle with rounded corners
// (positive inside). Radii: top-left, top-right, bottom-right, bottom-left.
double roundRectDistance(double x, double y, const QRectF &r, double tl, double tr, double br, double bl);

// Fills every pixel of `area` with the mean of 4 x 4 samples of `shade`.
// The shader gets sheet coordinates and returns an opaque colour.
void rasterise(QImage &img, const QRect &area, const std::function<QColor(double, double)> &shade);

// --- Window chrome ---------------------------------------------------------------
// Side and bottom border with rounded bottom corners for a window of w x h,
// painted into `img` with the window's top-left at `origin`; only the border
// rows from `fromRow` down are touched.
void drawBorder(QImage &img, QPoint origin, int w, int h, int fromRow);

// The top 97 rows of a window of width w: title band with rounded top corners.
// With `categoryHeader` the light caption strip with its underline and the
// dark wordmark shield follow; without it (start screen) the plain upper panel.
void drawWindowTop(QImage &img, QPoint origin, int w, bool categoryHeader);

} // namespace art::look
