/*
 * Lays out the face page grid in twips, paints its sunken face blocks and the highlight of one
 * face, converts the grid size to pixels, and composes framed face photos. buildFaceGrid turns
 * redraw off, sets every size and block, then turns redraw on; paintFaceBlock recolours a block
 * afterwards. FacePictures paints the skin frame once, and compose copies it for each photo.
 */
#include "categories/names_faces/ui/FaceGrid.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/names_faces/ui/NamesFacesColors.h"
#include "kit/CellGrid.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Composer.h"
#include "platform/ui/Pictures.h"

namespace tav::namesfaces {

int separatorTwips(bool wide)
{
    return wide ? 840 : 480;
}

namespace {

// One edge of a strip: the strip is selected and only that edge is set; the
// other outer edges stay as they are and the strip gets no inner lines.
enum Side { Left, Top, Right, Bottom };
void edge(CellGrid *g, int r1, int c1, int r2, int c2, Side side, const QColor &color)
{
    g->select(r1, c1, r2, c2);
    g->cellBorder(color, side == Left ? 1 : -1, side == Top ? 1 : -1, side == Right ? 1 : -1,
                  side == Bottom ? 1 : -1, 0, 0);
}

} // namespace

void paintSunkenBlock(CellGrid *g, int top, int left, int bottom, int right)
{
    g->setCell(CellGrid::CellBackColor, top, left, bottom, right, palette::blockBlue);
    // A light line just outside a dark one on every side.
    edge(g, top, left - 1, bottom, left - 1, Right, palette::edgeLight);
    edge(g, top, left, bottom, left, Left, palette::edgeDark);
    edge(g, top, right + 1, bottom, right + 1, Left, palette::edgeLight);
    edge(g, top, right, bottom, right, Right, palette::edgeDark);
    edge(g, top - 1, left, top - 1, right, Bottom, palette::edgeLight);
    edge(g, top, left, top, right, Top, palette::edgeDark);
    edge(g, bottom + 1, left, bottom + 1, right, Top, palette::edgeLight);
    edge(g, bottom, left, bottom, right, Bottom, palette::edgeDark);
}

void buildFaceGrid(CellGrid *g, bool wide)
{
    g->setRedraw(false);
    g->setCols(FaceGridCols);
    g->setRows(FaceGridRows);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setRowHeight(-1, 360);
    g->setFontSize(14);

    const int W = separatorTwips(wide);
    // Sizes repeat every 4 columns and 7 rows: a column at 2 mod 4 (2100) is a photo column, 1 and
    // 3 mod 4 are 90-twip rims, and 0 mod 4 is a separator; a row at 2 mod 7 (2400) is a photo
    // row, 3 and 5 mod 7 (435) are the name rows, and 0 mod 7 (480) is the gap between block rows.
    static const int colMod[4] = {0, 90, 2100, 90};
    static const int rowMod[7] = {480, 90, 2400, 435, 60, 435, 90};
    for (int c = 0; c < FaceGridCols; ++c)
        g->setColWidth(c, c % 4 == 0 ? W : colMod[c % 4]);
    for (int r = 0; r < FaceGridRows; ++r)
        g->setRowHeight(r, rowMod[r % 7]);
    // The outer edges are set to 180 after the loops, which gave them the separator width and 480.
    // In the narrow layout the columns come to 4 × 480 + 2 × 180 + 10 × 90 + 5 × 2100 = 13680
    // twips, 912 pixels, and the rows add up to 7860 twips, 524 pixels.
    g->setColWidth(0, 180);
    g->setColWidth(FaceGridCols - 1, 180);
    g->setRowHeight(0, 180);
    g->setRowHeight(FaceGridRows - 1, 180);

    for (int f = 1; f <= FacesPerPage; ++f) {
        const int top = photoRow(f) - 1;
        const int left = photoCol(f) - 1;
        // The block starts one row and one column before the photo cell and covers rows top..top+5
        // and columns left..left+2; the name cells at top+2 and top+4 get a boxed white centre.
        paintSunkenBlock(g, top, left, top + 5, left + 2);
        for (int r : {top + 2, top + 4}) {
            g->select(r, left + 1);
            g->cellBorder(palette::edgeDark, 1, 1, 1, 1, 0, 0);
            g->setCell(CellGrid::CellBackColor, r, left + 1, QColor(Qt::white));
        }
    }
    g->setCell(CellGrid::CellPictureAlignment, 0, 0, FaceGridRows - 1, FaceGridCols - 1,
               CellGrid::Alignment::CenterCenter);
    g->setRedraw(true);
}

int gridPixelWidth(const CellGrid *g)
{
    int sum = 0;
    for (int c = 0; c < g->cols(); ++c)
        sum += g->colWidth(c);
    return nearestInt(sum / 15.0);
}

int gridPixelHeight(const CellGrid *g)
{
    int sum = 0;
    for (int r = 0; r < g->rows(); ++r)
        sum += g->rowHeight(r);
    return nearestInt(sum / 15.0);
}

void paintFaceBlock(CellGrid *g, int face, bool active)
{
    // Faces outside 1..10 leave the grid untouched.
    if (face < 1 || face > FacesPerPage)
        return;
    const int top = photoRow(face) - 1;
    const int left = photoCol(face) - 1;
    // The block fill covers the name cells too, so they are coloured after it.
    g->setCell(CellGrid::CellBackColor, top, left, top + 5, left + 2, active ? palette::activeBlock : palette::blockBlue);
    const QColor names = active ? colors::activeName : QColor(Qt::white);
    g->setCell(CellGrid::CellBackColor, top + 2, left + 1, names);
    g->setCell(CellGrid::CellBackColor, top + 4, left + 1, names);
    // The grid's own text colour comes back with an empty value.
    g->setCell(CellGrid::CellForeColor, top, left, top + 5, left + 2,
               active ? QVariant(palette::nearBlack) : QVariant(QString()));
}

// ---------------------------------------------------------------- pictures

FacePictures::FacePictures()
    : m_frame(newPicture(QSize(Width, Height), Qt::white))
{
    QPainter p(&m_frame);
    paintSkinFrame(p, QRect(0, 0, Width, Height),
                   {skin::panelFrameTopEdge, skin::panelFrameBottomEdge, skin::panelFrameLeftEdge,
                    skin::panelFrameRightEdge, skin::panelFrameTopLeft, skin::panelFrameTopRight,
                    skin::panelFrameBottomLeft, skin::panelFrameBottomRight});
}

QImage FacePictures::compose(const QString &sex, int fotono) const
{
    // A copy, so m_frame keeps its white photo area for the next face.
    QImage picture = m_frame.copy();
    const QRect src = photoRect(sex, fotono);
    const QImage &sheet = pictures::picture(QStringLiteral("faces.png"));
    if (src.isValid() && !sheet.isNull() && sheet.rect().contains(src)) {
        QPainter p(&picture);
        // The offset of 4, 4 puts the 120 × 140 photo inside the 4-pixel frame of the 128 × 148
        // picture.
        blit(p, 4, 4, sheet, src);
    }
    return picture;
}

} // namespace tav::namesfaces
