/*
 * Sets up a CellGrid as a static, unframed text panel showing six language texts and sizes its
 * rows to the wrapped text. Redraw stays off while the grid is configured, so layout runs once
 * when it is turned back on. The returned height lets the caller size the table to its content.
 */
#include "kit/AttentionNotice.h"

#include "core/AppState.h"
#include "kit/CellGrid.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

int buildAttentionNotice(CellGrid *g)
{
    g->setRedraw(false);
    g->setEditable(CellGrid::Editable::None);
    g->setGridLines(CellGrid::GridLines::None);
    g->setGridLinesFixed(CellGrid::GridLines::None);
    g->setFocusRect(CellGrid::FocusRect::None);
    g->setHighLight(CellGrid::HighLight::Never);
    g->setWordWrap(true);
    g->setScrollBars(CellGrid::ScrollBars::None);
    g->setBackColor(palette::lightPanel);
    g->setForeColor(Qt::black);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontBold(false);
    g->setFontSize(8.25);

    g->setBackColorBkg(g->backColor());
    g->setSheetBorder(g->backColor());
    g->setCols(3);
    g->setRows(8);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setFontSize(13);
    // Rows 1 to 6 take Aciklama12 to Aciklama17; rows 0 and 7 stay empty as top and bottom
    // margins.
    for (int r = 1; r <= 6; ++r)
        g->setTextMatrix(r, 1, getLanguageText(QStringLiteral("Aciklama%1").arg(11 + r)));
    g->setCell(CellGrid::CellFontSize, 1, 1, 14);
    g->setCell(CellGrid::CellForeColor, 1, 1, palette::red);
    g->setCell(CellGrid::CellFontBold, 1, 1, true);
    g->setCell(CellGrid::CellBackColor, 1, 1, palette::gridBlue);
    g->setCell(CellGrid::CellAlignment, 1, 1, CellGrid::Alignment::CenterCenter);
    // Widths are in twips. Column 1 carries the text, and the narrow columns 0 and 2 pad it on
    // either side.
    g->setColWidth(0, 120);
    g->setColWidth(1, 10230);
    g->setColWidth(2, 120);
    g->setAutoSizeMode(CellGrid::AutoSizeMode::RowHeights);
    // Fitting comes after the column widths are set, because the wrapping depends on column 1's
    // width.
    g->autoSize(1, 1, 90);
    g->setRowHeight(0, 120);
    g->setRowHeight(7, 120);
    int sum = 0;
    for (int r = 0; r < 8; ++r)
        sum += g->rowHeight(r);
    g->setRedraw(true);
    // The row heights are in twips, 15 to a pixel. A sum of 3000 twips gives 200 pixels, plus 2
    // makes 202.
    return nearestInt(sum / 15.0 + 2);
}

} // namespace tav
