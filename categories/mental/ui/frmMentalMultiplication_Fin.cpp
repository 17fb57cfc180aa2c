/*
 * Scores the multiplications paper and fills its review table with two bands of five 8-row blocks.
 * Each block shows the two factors, the correct product on row r0+5 and the given answer on row
 * r0+7. It then centres the score panel, the table and FINISH one above another.
 */
#include "categories/mental/ui/frmMentalMultiplication_Fin.h"

#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "categories/mental/ui/MentalPictures.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

frmMentalMultiplication_Fin::frmMentalMultiplication_Fin(StageHost *host, QWidget *parent)
    : MentalResultsWindow(host, parent, MentalMultiplication)
{
}

PaperResult frmMentalMultiplication_Fin::computeScore()
{
    return scoreMultiplications(questionsElement());
}

void frmMentalMultiplication_Fin::fillReview()
{
    setupReviewGrid(largeLayout() ? 11 : 10, Qt::black);
    CellGrid *g = gTumSorular;
    // 19 rows: two bands of 9 (blocks on rows 1..8 and 10..17) and a bottom margin; 26 columns:
    // five blocks of five and a right margin.
    g->setRows(19);
    g->setCols(26);
    g->setColAlignment(-1, CellGrid::Alignment::RightCenter);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);
    g->setRowHeight(-1, 300);
    // The factor column is 2190 or 1800 twips by layout, replacing the zero in the pattern below;
    // column 0 is then widened for the labels.
    const int N = largeLayout() ? 2190 : 1800;
    for (int c = 0; c < g->cols(); ++c) {
        static const int widths[5] = {180, 90, 360, 0, 90};
        g->setColWidth(c, c % 5 == 3 ? N : widths[c % 5]);
    }
    g->setColWidth(0, 1740);
    g->setColWidth(25, 90);
    // Thin 90-twip rows: the margins, the block edges and the spacer between product and answer;
    // rows 4 and 13 carry the rule line under the factors.
    for (int r : {0, 1, 6, 8, 10, 15, 17, 18})
        g->setRowHeight(r, 90);
    g->setRowHeight(4, 60);
    g->setRowHeight(13, 60);

    const QDomElement paper = questionsElement();
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = 9 * ((q - 1) / 5);
        const int c0 = 5 * ((q - 1) % 5);
        const QDomElement e = question(paper, q);
        g->setTextMatrix(r0 + 2, c0 + 3, e.attribute(attr::sayi + QString::number(1)));
        g->setTextMatrix(r0 + 3, c0 + 3, e.attribute(attr::sayi + QString::number(2)));
        g->setTextMatrix(r0 + 3, c0 + 2, QStringLiteral("x"));
        g->setCell(CellGrid::CellAlignment, r0 + 3, c0 + 2, CellGrid::Alignment::CenterBottom);
    }
    const QImage &tick = tickPicture();
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = 9 * ((q - 1) / 5);
        const int c0 = 5 * ((q - 1) % 5);
        const QDomElement e = question(paper, q);
        frameBlock(r0 + 1, c0 + 1, r0 + 8, c0 + 4);
        g->select(r0 + 4, c0 + 2, r0 + 4, c0 + 3);
        g->cellBorder(palette::edgeDark, -1, 1, -1, -1, -1, -1);
        g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, r0 + 8, c0 + 4, colors::highlight);

        const QString product = e.attribute(attr::dogrucevap);
        g->setCell(CellGrid::CellText, r0 + 5, c0 + 2, r0 + 5, c0 + 3, product);
        g->setCell(CellGrid::CellBackColor, r0 + 5, c0 + 2, r0 + 5, c0 + 3, colors::mirrorRow);

        const QString answer = e.attribute(attr::cevap);
        g->setCell(CellGrid::CellBackColor, r0 + 7, c0 + 2, r0 + 7, c0 + 3, palette::reviewCell);
        g->setCell(CellGrid::CellForeColor, r0 + 7, c0 + 2, r0 + 7, c0 + 3, palette::red);
        // An empty answer never earns a tick, even against an empty product.
        if (!answer.isEmpty() && answer == product) {
            g->setCell(CellGrid::CellPictureAlignment, r0 + 7, c0 + 2, r0 + 7, c0 + 3,
                       CellGrid::Alignment::CenterCenter);
            g->setCell(CellGrid::CellText, r0 + 7, c0 + 2, r0 + 7, c0 + 3, QStringLiteral(" "));
            g->setCell(CellGrid::CellPicture, r0 + 7, c0 + 2, tick);
        } else {
            // An empty answer shows a space, so both cells still get the same text for the row
            // merge.
            g->setCell(CellGrid::CellText, r0 + 7, c0 + 2, r0 + 7, c0 + 3,
                       answer.isEmpty() ? QStringLiteral(" ") : answer);
        }
        g->setMergeRow(r0 + 5, true);
        g->setMergeRow(r0 + 7, true);
    }
    g->setCell(CellGrid::CellFontSize, 0, 0, g->rows() - 1, 0, 10);
    const QString questionLabel = getLanguageText(QStringLiteral("SettingsCaption4")) + QStringLiteral(" :");
    const QString answerLabel = getLanguageText(QStringLiteral("SettingsCaption5")) + QStringLiteral(" :");
    // The labels go beside the product rows 5 and 14 and the answer rows 7 and 16.
    g->setTextMatrix(5, 0, questionLabel);
    g->setTextMatrix(14, 0, questionLabel);
    g->setTextMatrix(7, 0, answerLabel);
    g->setTextMatrix(16, 0, answerLabel);
}

void frmMentalMultiplication_Fin::placeControls(int W, int)
{
    // H is unused. The panel sits 90 pixels down, centred; the table sits 80 below it at its
    // measured size; FINISH is centred 50 below the table. At W = 1280 the panel's left is 290 and
    // FINISH's is 565.
    gScore->moveTo((W - 700) / 2.0, 90, 700, 140);
    gTumSorular->moveTo((W - m_reviewGridWidth) / 2.0, gScore->y() + gScore->height() + 80, m_reviewGridWidth,
                        m_reviewGridHeight);
    btnFinish()->setGeometry(nearestInt((W - 150) / 2.0), gTumSorular->y() + gTumSorular->height() + 50, 150, 50);
    btnFinish()->show();
}

} // namespace tav
