/*
 * Shows the results of a digit category. load scores the run from the question document, fills the
 * score panel with the total and the memorization and recall times, and builds the read-only
 * review matrix. drawStageScreen sizes the matrix to the window and places the score panel, FINISH
 * and the explanation label around it. Cursor moves in the review grid go through the shared
 * cursor rules, so the highlighted group follows the cursor. The constants are sizes in twips,
 * divided by TwipsPerPixel wherever pixels are needed.
 */
#include "categories/digits/ui/DigitResultsWindow.h"

#include "categories/digits/ui/DigitGrid.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/ScorePanel.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "platform/ui/Fonts.h"

#include <QLabel>

namespace tav::digits {

namespace {
// Header sizes when the band labels show, the height of a page row.
constexpr int BandLabelWidth = 600;
// The header row takes this height only when the band labels show; otherwise it gets 0.
constexpr int HeaderHeight = 390;
constexpr int PageRowHeight = 390;
constexpr int SideColumnWidth = 750; // row labels and row points
// This width is added only when the table's total width is computed; no column receives it.
constexpr int ScrollBarWidth = 255;
} // namespace

DigitResultsWindow::DigitResultsWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec)
    : DigitStageWindow(host, parent, spec, StageKind::Results, QStringLiteral("StageCaption3"))
{
    gScore = new CellGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    makeDisplayGrid(gScore);
    gSonuclar = new CellGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    setMatrixGrid(gSonuclar);
    lbAciklama = new QLabel(this);
    lbAciklama->setObjectName(QStringLiteral("lbAciklama"));
    lbAciklama->setFont(tav::font(QStringLiteral("Tahoma"), 11.25, true));
    lbAciklama->setAlignment(Qt::AlignCenter);
    QPalette pal = lbAciklama->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    lbAciklama->setPalette(pal);
    lbAciklama->setAutoFillBackground(false);
    // The label lets mouse events pass through to the widgets beneath it.
    lbAciklama->setAttribute(Qt::WA_TransparentForMouseEvents);
    createFinishButton();

    connect(gSonuclar, &CellGrid::afterRowColChange, this,
            [this](int oldRow, int, int newRow, int newCol) { applyCursorRules(oldRow, newRow, newCol); });
}

void DigitResultsWindow::load()
{
    QDomElement q = questionsElement();
    // The score is computed before fillScorePanel, which reads m_score.
    m_score = computeScore(spec(), q);
    lbAciklama->setText(getLanguageText(QStringLiteral("Aciklama2")));
    // adjustSize fixes the label's width so drawStageScreen can centre it.
    lbAciklama->adjustSize();
    buildMatrix(GridKind::Results, q);
    fillScorePanel();
}

void DigitResultsWindow::fillScorePanel()
{
    ScorePanelLayout layout;
    // Four rows hold two pairs, each merged into one cell: rows 0-1 give the memorization time and
    // rows 2-3 the recall time, each with its title.
    layout.rows = 4;
    layout.fontSize = 13;
    layout.colWidths[0] = 4200;
    layout.colWidths[1] = 4800;
    layout.colWidths[2] = 1500;
    layout.rowHeight = 510;
    layout.alignments[0] = CellGrid::Alignment::CenterCenter;
    layout.alignments[1] = CellGrid::Alignment::RightCenter;
    layout.alignments[2] = CellGrid::Alignment::CenterCenter;
    layout.titleFontSize = 30;
    layout.scoreFontSize = 42;
    layout.mergeEveryColumn = true;
    const QDomElement q = questionsElement();
    // Each time is read from the stored attribute and shown with two decimals.
    tav::fillScorePanel(gScore, layout, QString::number(m_score.totalPoints),
                        {{0, 1, getLanguageText(QStringLiteral("ResultTitle1")),
                          twoDecimalText(storedSeconds(q, attr::memTime))},
                         {2, 3, getLanguageText(QStringLiteral("ResultTitle2")),
                          twoDecimalText(storedSeconds(q, attr::recTime))}});
}

void DigitResultsWindow::drawStageScreen()
{
    const int W = width();
    const int H = height();
    CellGrid *g = gSonuclar;
    drawStageFrame();

    // Rows: ten digit rows, a page row and the header row fill the height.
    const bool labels = !g->colHidden(0);
    // Column 0 being hidden means no band labels, and then both the label width and the header
    // height are 0.
    const int LW = labels ? BandLabelWidth : 0;
    const int HH = labels ? HeaderHeight : 0;
    g->setHeight(H - 298);
    // Ten digit rows share the grid height less 26 pixels and the header, converted to twips and
    // rounded.
    g->setRowHeight(-1, nearestInt(((g->height() - 26) - HH / double(TwipsPerPixel)) / 10 * TwipsPerPixel));
    // When the rounding makes ten rows plus a page row and the header taller than the grid, every
    // row loses one pixel.
    if (g->height() < (10 * g->rowHeight(0) + PageRowHeight + HH) / double(TwipsPerPixel))
        g->setRowHeight(-1, g->rowHeight(0) - TwipsPerPixel);
    const double height = (10 * g->rowHeight(0) + PageRowHeight + HH) / double(TwipsPerPixel);
    // The first row after the fixed rows on each page is a page row, sized apart from the digit
    // rows.
    for (int i = g->fixedRows(); i < g->rows(); ++i)
        if (i % GridRowsPerPage == g->fixedRows())
            g->setRowHeight(i, PageRowHeight);
    g->setRowHeight(0, HH);

    // Columns: every digit column 15 twips narrower than an even share.
    const int C = spec().digitsPerRow;
    // Each digit column gets an even share of the width less 187 pixels, minus one pixel.
    g->setColWidth(-1, nearestInt((W - 187) * double(TwipsPerPixel) / C) - TwipsPerPixel);
    // The total width is the digit columns, two side columns, the label column and the scroll bar,
    // in pixels.
    const double width = (C * g->colWidth(0) + SideColumnWidth + LW + SideColumnWidth + ScrollBarWidth)
                         / double(TwipsPerPixel);
    g->setColWidth(0, LW);
    g->setColWidth(1, SideColumnWidth);
    // The last column holds the row points.
    g->setColWidth(g->cols() - 1, SideColumnWidth);

    // The table is centred horizontally, with its bottom 55 pixels above the window's bottom.
    g->moveTo((W - width) / 2, H - (height + 25 + 30), width, height);
    const QRect t = g->geometry();
    // The 700x136 score panel sits 20 pixels above the table.
    gScore->setGeometry(t.x(), t.y() - 136 - 20, 700, 136);
    // FINISH is right-aligned with the table, with its bottom level with the score panel's bottom.
    btnFinish()->setGeometry(t.x() + t.width() - 150, gScore->y() + gScore->height() - 50, 150, 50);
    // The explanation is centred 10 pixels below the table.
    lbAciklama->move(nearestInt((W - lbAciklama->width()) / 2.0), t.y() + t.height() + 10);

    finishLayout();
    drawControlFrame(*this, *gSonuclar);
    drawControlFrame(*this, *gScore);
}

void DigitResultsWindow::onFirstActivate()
{
    setCurrentGroup(1);
    markActiveGroup();
    // No clock starts here; the review grid only takes focus.
    setFocusKeeper(gSonuclar);
    gSonuclar->setFocus();
}

} // namespace tav::digits
