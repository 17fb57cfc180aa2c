#pragma once
// The picture sheets and small pictures the program carries (drawn by our own
// generator at build time and embedded as resources), and the 1:1 copy of a
// sheet region that every screen is painted with.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace tav {

namespace pictures {
// The 1280 x 800 skin sheet: frames, bands, buttons, glyphs, tiles.
const QImage &skinSheet();
// The skin sheet is painted from where it lies in the program file, and only
// the pages of the pieces painted so far are read in. This lets those pages
// go back to the system (when a run is over, its stage pieces are not painted
// again for a while); the next paint reads in what it needs.
void dropSkinPages();
// The 1200 x 900 sheet of category previews (3 x 3 cells of 400 x 300).
const QImage &previewSheet();
// Any other embedded picture by file name, e.g. "cards1.png" (null when missing).
const QImage &picture(const QString &name);
// The program icon in all its sizes.
QIcon programIcon();
// Starts decoding the named pictures on a worker thread, so that the first
// screen does not wait for them; picture() then picks the results up.
void preload(const QStringList &names);
// Forgets a decoded picture (the next picture() decodes it again). Copies held
// elsewhere keep their pixels until they go.
void release(const QString &name);
} // namespace pictures

// The pointing hand (hot spot 10, 10) shown over everything clickable.
QCursor handCursor();

// Copies the source rectangle of a sheet to dst, 1:1, replacing what was there
// (no blending, never scaled).
void blit(QPainter &p, QPoint dst, const QImage &sheet, const QRect &src);
inline void blit(QPainter &p, int x, int y, const QImage &sheet, const QRect &src)
{
    blit(p, QPoint(x, y), sheet, src);
}

// Tiles a band piece along an extent: for i = 0, 1, ... while i < extent / step
// (a real division), so a last partial piece is drawn and cut by the edge.
int bandCount(double extent, double step);

// A frame of skin pieces around an area: four edge pieces tiled along the
// sides (each stepping by its own length, a last partial piece cut by the
// edge), then four corner pieces put flush with the area's corners. A null
// piece is left out.
struct SkinFrame {
    QRect top, bottom, left, right;
    QRect topLeft, topRight, bottomLeft, bottomRight;
};
void paintSkinFrame(QPainter &p, const QRect &area, const SkinFrame &frame);

// The border of a window W x H: bottom, left and right bands and the two
// rounded bottom corners (the top is each window's own header).
void paintWindowBorder(QPainter &p, int W, int H);

// A colour given as the designs write it, &H00BBGGRR.
constexpr QColor bgr(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace tav
