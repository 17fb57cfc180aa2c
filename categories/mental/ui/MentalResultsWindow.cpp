/*
 * Runs the steps every mental results window shares. The constructor makes the two display grids
 * and FINISH. load scores the paper, fills the score panel and the paper's review table, then
 * measures that table in pixels. drawStageScreen places the controls from those measurements and
 * frames them.
 */
#include "categories/mental/ui/MentalResultsWindow.h"

#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "core/AppState.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/ScorePanel.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

MentalResultsWindow::MentalResultsWindow(StageHost *host, QWidget *parent, int category)
    : StageWindow(host, parent, category, StageKind::Results, QStringLiteral("StageCaption3"))
{
    gScore = new CellGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    gTumSorular = new CellGrid(this);
    gTumSorular->setObjectName(QStringLiteral("gTumSorular"));
    makeDisplayGrid(gScore);
    makeDisplayGrid(gTumSorular);
    createFinishButton();
}

void MentalResultsWindow::load()
{
    btnFinish()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption5")));
    // Scoring comes first because the score panel shows m_result and the review reads the answers
    // as scoring leaves them.
    m_result = computeScore();
    fillScorePanel();
    // Redraw stays off while fillReview writes its many cells and until the table has been
    // measured.
    gTumSorular->setRedraw(false);
    fillReview();
    gTumSorular->select(0, 0);
    // Measured only after fillReview has set the paper's rows and columns; placeControls reads
    // these sizes when the screen is drawn.
    m_reviewGridWidth = gridPixels(columnsWidth(gTumSorular));
    m_reviewGridHeight = gridPixels(rowsHeight(gTumSorular));
    gTumSorular->setRedraw(true);
}

void MentalResultsWindow::fillScorePanel()
{
    ScorePanelLayout layout;
    layout.rows = 2;
    layout.fontSize = 15.75;
    // Row heights are in twips: 1050 is 70 pixels and 750 is 50, at 15 twips a pixel.
    layout.rowHeight = tallScorePanel() ? 1050 : 750;
    layout.titleFontSize = 30;
    layout.scoreFontSize = tallScorePanel() ? 36 : 32;
    tav::fillScorePanel(gScore, layout, singleText(m_result.score),
                        {{1, 1, getLanguageText(QStringLiteral("ResultTitle4")), usedTimeText(m_result.usedTime)}});
}

void MentalResultsWindow::setupReviewGrid(double fontSize, const QColor &foreColor)
{
    CellGrid *g = gTumSorular;
    g->setBorderStyle(CellGrid::BorderStyle::None);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setBackColor(palette::gridBlue);
    g->setBackColorBkg(palette::gridBlue);
    g->setSheetBorder(QColor());
    g->setForeColor(foreColor);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontSize(fontSize);
    g->setFontBold(true);
}

void MentalResultsWindow::frameBlock(int r1, int c1, int r2, int c2)
{
    outlineBlock(gTumSorular, r1, c1, r2, c2);
}

void MentalResultsWindow::drawStageScreen()
{
    drawStageFrame();
    placeControls(width(), height());
    finishLayout();
    drawControlFrame(*this, *gTumSorular);
    drawControlFrame(*this, *gScore);
}

} // namespace tav
