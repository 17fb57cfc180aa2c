#pragma once
// The face page grid of the memorization and recall windows, and the framed
// face pictures that all three Names and Faces windows show.
//
// The page grid has 21 columns and 15 rows and shows ten face blocks, faces
// 1 to 5 in the upper row of blocks and 6 to 10 in the lower one. Face f
// (k = f - 1) has its photo cell at row (k div 5) * 7 + 2, column
// (k mod 5) * 4 + 2, its first-name cell one row lower and its surname cell
// three rows lower; its block covers the rows from the photo row - 1 to + 4
// and the columns from the photo column - 1 to + 1.

#include <QColor>
#include <QImage>
#include <QString>

namespace tav {

class CellGrid;

namespace namesfaces {

inline constexpr int FaceGridRows = 15;
inline constexpr int FaceGridCols = 21;

// Photo cell of face f (1..10) on the page grid.
inline constexpr int photoRow(int face) { return (face - 1) / 5 * 7 + 2; }
inline constexpr int photoCol(int face) { return (face - 1) % 5 * 4 + 2; }
// The face a cell of a block belongs to (1..10), from its row and column.
inline constexpr int facePositionOf(int row, int col) { return row / 7 * 5 + col / 4 + 1; }
// The answer cells of the recall grid: rows 3, 5, 10, 12 of columns 2, 6, 10,
// 14, 18.
inline constexpr bool isAnswerRow(int row) { return row == 3 || row == 5 || row == 10 || row == 12; }
inline constexpr bool isAnswerCol(int col) { return col >= 2 && col <= 18 && (col - 2) % 4 == 0; }
// Rows 3 and 10 take first names, rows 5 and 12 surnames.
inline constexpr bool isFirstNameRow(int row) { return row == 3 || row == 10; }

// Separator width in twips: 840 in the wide layout, 480 in the narrow one.
int separatorTwips(bool wide);

// Sets up the page grid: size, column widths and row heights, font, the ten
// blocks with their sunken rims and boxed white name cells. Returns nothing;
// the content size in pixels is gridPixelWidth / gridPixelHeight.
void buildFaceGrid(CellGrid *g, bool wide);
// The content size of a grid in pixels: its column widths (row heights) in
// twips added up and divided by 15, halves to even.
int gridPixelWidth(const CellGrid *g);
int gridPixelHeight(const CellGrid *g);

// A face block: blue cells from (top, left) to (bottom, right) in a sunken
// rim drawn on the cell borders around them.
void paintSunkenBlock(CellGrid *g, int top, int left, int bottom, int right);
// Colours the block of face f as the highlighted face, or back as a plain one.
void paintFaceBlock(CellGrid *g, int face, bool active);

// The framed photo of a face: the etched 4-pixel skin frame around the
// 120 x 140 photo, 128 x 148 in all. The frame is drawn once per window; a
// missing face sheet or photo number leaves the photo white.
class FacePictures {
public:
    FacePictures();
    QImage compose(const QString &sex, int fotono) const;
    const QImage &frame() const { return m_frame; }

    static inline constexpr int Width = 128;
    static inline constexpr int Height = 148;

private:
    QImage m_frame;
};

} // namespace namesfaces
} // namespace tav
