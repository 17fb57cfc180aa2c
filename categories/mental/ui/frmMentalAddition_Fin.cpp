/*
 * Scores the additions paper and fills its review table with two bands of five blocks, one per
 * question. Each block shows the numbers, the correct sum on row r0+13 and the given answer on row
 * r0+15. It then places the score panel, the table and FINISH according to the window's height.
 */
#include "categories/mental/ui/frmMentalAddition_Fin.h"

#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "categories/mental/ui/MentalPictures.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

frmMentalAddition_Fin::frmMentalAddition_Fin(StageHost *host, QWidget *parent)
    : MentalResultsWindow(host, parent, MentalAddition)
{
}

PaperResult frmMentalAddition_Fin::computeScore()
{
    return scoreAdditions(questionsElement());
}

void frmMentalAddition_Fin::fillReview()
{
    setupReviewGrid(11.25, Qt::black);
    CellGrid *g = gTumSorular;
    // 35 rows: two bands of 17 (blocks on rows 1..16 and 18..33) and a bottom margin; 26 columns:
    // five blocks of five and a right margin.
    g->setRows(35);
    g->setCols(26);
    g->setColAlignment(-1, CellGrid::Alignment::RightCenter);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);
    g->setRowHeight(-1, 300);
    for (int c = 0; c < g->cols(); ++c) {
        static const int widths[5] = {180, 90, 360, 1680, 90};
        // Each block's five columns are a 180-twip gap, a 90 edge, 360 for the + sign, 1680 for
        // the numbers and a 90 edge; column 0 is then widened for the labels.
        g->setColWidth(c, widths[c % 5]);
    }
    g->setColWidth(0, 1740);
    g->setColWidth(25, 90);
    // Thin 90-twip rows: the margins, the block top and bottom edges, and the spacer between each
    // correct sum and its answer.
    for (int r : {0, 1, 14, 16, 18, 31, 33, 34})
        g->setRowHeight(r, 90);
    g->setRowHeight(12, 60);
    g->setRowHeight(29, 60);

    const QDomElement paper = questionsElement();
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = 17 * ((q - 1) / 5);
        const int c0 = 5 * ((q - 1) % 5);
        const QDomElement e = question(paper, q);
        for (int j = 1; j <= AdditionNumbers; ++j)
            g->setTextMatrix(r0 + 1 + j, c0 + 3, e.attribute(attr::sayi + QString::number(j)));
        g->setTextMatrix(r0 + 11, c0 + 2, QStringLiteral("+"));
        g->setCell(CellGrid::CellAlignment, r0 + 11, c0 + 2, CellGrid::Alignment::CenterBottom);
    }
    const QImage &tick = tickPicture();
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = 17 * ((q - 1) / 5);
        const int c0 = 5 * ((q - 1) % 5);
        const QDomElement e = question(paper, q);
        frameBlock(r0 + 1, c0 + 1, r0 + 16, c0 + 4);
        g->select(r0 + 12, c0 + 2, r0 + 12, c0 + 3);
        g->cellBorder(palette::edgeDark, -1, 1, -1, -1, -1, -1);
        g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, r0 + 16, c0 + 4, colors::highlight);

        const QString sum = e.attribute(attr::dogrucevap);
        g->setCell(CellGrid::CellText, r0 + 13, c0 + 2, r0 + 13, c0 + 3, sum);
        g->setCell(CellGrid::CellBackColor, r0 + 13, c0 + 2, r0 + 13, c0 + 3, colors::mirrorRow);

        const QString answer = e.attribute(attr::cevap);
        g->setCell(CellGrid::CellBackColor, r0 + 15, c0 + 2, r0 + 15, c0 + 3, palette::reviewCell);
        g->setCell(CellGrid::CellForeColor, r0 + 15, c0 + 2, r0 + 15, c0 + 3, palette::red);
        // A tick appears only when the stored answer matches the correct sum character for
        // character; an empty answer is compared like any other.
        if (answer == sum) {
            g->setCell(CellGrid::CellPictureAlignment, r0 + 15, c0 + 2, r0 + 15, c0 + 3,
                       CellGrid::Alignment::CenterCenter);
            // Both cells of the row get the same text, which setMergeRow then marks for merging;
            // the tick goes into the first cell only.
            g->setCell(CellGrid::CellText, r0 + 15, c0 + 2, r0 + 15, c0 + 3, QStringLiteral(" "));
            g->setCell(CellGrid::CellPicture, r0 + 15, c0 + 2, tick);
        } else {
            g->setCell(CellGrid::CellText, r0 + 15, c0 + 2, r0 + 15, c0 + 3, answer);
        }
        g->setMergeRow(r0 + 13, true);
        g->setMergeRow(r0 + 15, true);
    }
    g->setCell(CellGrid::CellFontSize, 0, 0, g->rows() - 1, 0, 10);
    const QString questionLabel = getLanguageText(QStringLiteral("SettingsCaption4")) + QStringLiteral(" :");
    const QString answerLabel = getLanguageText(QStringLiteral("SettingsCaption5")) + QStringLiteral(" :");
    g->setTextMatrix(13, 0, questionLabel);
    g->setTextMatrix(30, 0, questionLabel);
    g->setTextMatrix(15, 0, answerLabel);
    g->setTextMatrix(32, 0, answerLabel);
}

void frmMentalAddition_Fin::placeControls(int W, int H)
{
    const double G = m_reviewGridWidth;
    // The layout is 736 pixels tall, centred. At H = 768, top is 16 and 51 < 60, so the panel goes
    // to the table's right and FINISH to its left. At H = 900, top is 82 and the two swap sides.
    const int top = nearestInt((H - 736) / 2.0);
    if (top + 35 < 60) {
        gScore->moveTo((W - G) / 2 + G - 700, top + 35, 700, 100);
        btnFinish()->setGeometry(nearestInt((W - G) / 2), gScore->y() + gScore->height() - 50, 150, 50);
    } else {
        gScore->moveTo((W - G) / 2, top + 35, 700, 100);
        btnFinish()->setGeometry(nearestInt((W - G) / 2 + G - 150), gScore->y() + gScore->height() - 50, 150, 50);
    }
    gTumSorular->moveTo((W - G) / 2, gScore->y() + gScore->height() + 20, G, 556);
    btnFinish()->show();
}

} // namespace tav
