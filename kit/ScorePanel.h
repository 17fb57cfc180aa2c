#pragma once
// The score panel (gScore) of every results window: a small white table with
// the score in large red figures in its first column, under the title
// "SCORE", and captions with their values (times, counts) beside it. The
// panels of the categories differ only in their constants.

#include "kit/CellGrid.h"

#include <QList>
#include <QString>

namespace tav {

struct ScorePanelLayout {
    int rows = 4;             // the title takes the first half of the rows, the score the second
    double fontSize = 12.75;  // the panel font (Tahoma bold) for the captions and values
    int colWidths[3] = {4200, 5100, 1200}; // twips
    int rowHeight = 510;      // twips, every row
    CellGrid::Alignment alignments[3] = {CellGrid::Alignment::CenterCenter, CellGrid::Alignment::RightCenter,
                                         CellGrid::Alignment::LeftCenter}; // columns 0 to 2
    double titleFontSize = 30;
    double scoreFontSize = 42;
    bool mergeEveryColumn = false; // else only column 0 merges its equal cells
};

// One caption and its value, written over rows firstRow..lastRow of columns 1
// and 2 (a range of two rows shows as one tall cell).
struct ScoreLine {
    int firstRow = 0;
    int lastRow = 0;
    QString caption; // shown followed by " : "
    QString value;
};

// Sets up a table that only shows things: no focus, no editing, no grid lines,
// no highlight, no scroll bars, the arrow pointer, and mouse events passed to
// the window beneath.
void makeDisplayGrid(CellGrid *g);

// Fills the panel: layout, "SCORE" (ResultTitle0) and the score text in red in
// column 0, then each line in columns 1 and 2.
void fillScorePanel(CellGrid *g, const ScorePanelLayout &layout, const QString &scoreText,
                    const QList<ScoreLine> &lines);

} // namespace tav
