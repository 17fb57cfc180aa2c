/*
 * Configures CellGrid tables as display-only panels and fills a results window's score panel from
 * a ScorePanelLayout and a list of ScoreLine entries. fillScorePanel turns redraw off and sets the
 * fonts, size and column layout. It then writes the title and score into column 0 and each caption
 * and value into columns 1 and 2, sets the merge columns and turns redraw back on.
 */
#include "kit/ScorePanel.h"

#include "core/AppState.h"
#include "kit/CellGrid.h"
#include "kit/Palette.h"
#include "platform/ui/Pictures.h"

namespace tav {

void makeDisplayGrid(CellGrid *g)
{
    g->setFocusPolicy(Qt::NoFocus);
    g->setEditable(CellGrid::Editable::None);
    g->setGridLines(CellGrid::GridLines::None);
    g->setGridLinesFixed(CellGrid::GridLines::None);
    g->setHighLight(CellGrid::HighLight::Never);
    g->setFocusRect(CellGrid::FocusRect::None);
    g->setScrollBars(CellGrid::ScrollBars::None);
    g->setMousePointer(CellGrid::MousePointer::Arrow);
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void fillScorePanel(CellGrid *g, const ScorePanelLayout &layout, const QString &scoreText,
                    const QList<ScoreLine> &lines)
{
    g->setRedraw(false);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontSize(layout.fontSize);
    g->setFontBold(true);
    g->setBackColor(Qt::white);
    g->setBackColorBkg(Qt::white);
    g->setSheetBorder(Qt::white);
    // The panel is exactly as large as its cells; its frame is drawn around it.
    g->setBorderStyle(CellGrid::BorderStyle::None);
    g->setRows(layout.rows);
    g->setCols(3);
    g->setFixedRows(0);
    g->setFixedCols(0);

    for (int c = 0; c < 3; ++c) {
        g->setColAlignment(c, layout.alignments[c]);
        g->setColWidth(c, layout.colWidths[c]);
    }
    g->setMergeCells(CellGrid::MergeCells::ColsOnly);
    g->setRowHeight(-1, layout.rowHeight);

    // With the default 4 rows, half is 2: rows 0-1 hold the title and rows 2-3 the score. An odd
    // count such as 5 gives the score the larger share, rows 2-4.
    const int half = layout.rows / 2;
    g->setCell(CellGrid::CellText, 0, 0, half - 1, 0, getLanguageText(QStringLiteral("ResultTitle0")));
    g->setCell(CellGrid::CellText, half, 0, layout.rows - 1, 0, scoreText);
    g->setCell(CellGrid::CellFontSize, 0, 0, layout.titleFontSize);
    g->setCell(CellGrid::CellFontSize, half, 0, layout.scoreFontSize);
    g->setCell(CellGrid::CellForeColor, 0, 0, layout.rows - 1, 0, palette::red);

    const QString sep = QStringLiteral(" : ");
    for (const ScoreLine &line : lines) {
        g->setCell(CellGrid::CellText, line.firstRow, 1, line.lastRow, 1, line.caption + sep);
        g->setCell(CellGrid::CellText, line.firstRow, 2, line.lastRow, 2, line.value);
    }
    // Merging lets equal neighbouring texts show as one tall cell, such as the title written over
    // two rows.
    if (layout.mergeEveryColumn)
        g->setMergeCol(-1, true);
    else
        g->setMergeCol(0, true);
    g->setRedraw(true);
}

} // namespace tav
