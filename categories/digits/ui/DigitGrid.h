#pragma once
// The digit matrix on a CellGrid, as all six digit windows show it: the
// grid's design (fonts, colours, behaviour) per stage, the one builder of
// pages, labels, header row and cells, the groups put on the grid (data tags,
// borders, band labels), the marking of the active group, and the page snap of
// the memorization and recall grids.

#include "categories/digits/model/DigitGroups.h"
#include "categories/digits/ui/DigitColors.h"

#include <QDomElement>

namespace tav {
class CellGrid;
}

namespace tav::digits {

// The grid's design properties for its stage (set before building).
void designDigitGrid(CellGrid *g, GridKind kind);

// Builds the grid: rows, the header row of column-group numbers, page rows,
// page numbers, row labels and the cells (the memorization digits; on the
// results grid the question over the answer, coloured by verdict, and the
// row points), then the groups (tags, borders, band labels), the column
// merges and formats, and puts the cursor on digit 1 of digit row 1.
// `questions` is read on the memorization and results grids only.
void buildDigitGrid(CellGrid *g, const DigitCategorySpec &spec, const DigitGridGeometry &geom,
                    const DigitSettings &s, const GroupLayout &groups, const QDomElement &questions);

// The text and colour of a results cell.
QString resultsCellText(const QString &soru, const QString &cevap);
QColor resultsCellColor(const QString &soru, const QString &cevap);

// Paints group n as the active one and scrolls it into view (the memorization
// grid also makes each rectangle's last cell the cursor cell); the results
// grid lights only the labels.
void markActiveGroup(CellGrid *g, const DigitGridGeometry &geom, const DigitSettings &s, const GroupLayout &groups,
                     int n);
// Takes the paint off group n: its digits turn white (visited) on the
// memorization and recall grids, its labels go back to their colours.
void unmarkActiveGroup(CellGrid *g, const DigitGridGeometry &geom, const DigitSettings &s,
                       const GroupLayout &groups, int n);

// A scroll of exactly one page less a row becomes a whole page, so the view
// starts on a page row again (never above the first scrolling row).
void pageSnap(CellGrid *g, int oldTopRow, int newTopRow);

} // namespace tav::digits
