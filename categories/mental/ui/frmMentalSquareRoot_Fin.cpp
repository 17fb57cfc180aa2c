/*
 * Fills the Mental Square Roots results window. computeScore scores the paper with
 * scoreSquareRoots. fillReview builds a table of the questions in two halves side by side.
 * placeControls stacks the score grid, the table and the finish button in the middle of the
 * window.
 */
#include "categories/mental/ui/frmMentalSquareRoot_Fin.h"

#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "categories/mental/ui/MentalPictures.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

namespace {

// Frames one cell with a silver line on all four sides and no inner lines.
void box(CellGrid *g, int r, int c)
{
    g->select(r, c);
    g->cellBorder(palette::silver, 1, 1, 1, 1, 0, 0);
}
} // namespace

frmMentalSquareRoot_Fin::frmMentalSquareRoot_Fin(StageHost *host, QWidget *parent)
    : MentalResultsWindow(host, parent, MentalSquareRoot)
{
}

PaperResult frmMentalSquareRoot_Fin::computeScore()
{
    return scoreSquareRoots(questionsElement());
}

void frmMentalSquareRoot_Fin::fillReview()
{
    setupReviewGrid(11.25, palette::darkText);
    CellGrid *g = gTumSorular;
    g->setRows(23);
    g->setCols(25);
    g->setWordWrap(true);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setMergeCells(CellGrid::MergeCells::Free);
    g->setPicturesOver(true);
    g->setRowHeight(-1, 420);

    // Widths repeat every 12 columns, one half of the table. By c%12: 2 is the radicand, 3 the =,
    // 4 the correct root, 6 the answer (right aligned), 8 the digits and 10 the points, with thin
    // gaps between. Column 24 is later narrowed to 90.
    static const int widths[12] = {360, 90, 1230, 300, 1500, 60, 1500, 60, 1050, 60, 1050, 90};
    const QString headers[5] = {getLanguageText(QStringLiteral("SettingsCaption19")),
                                getLanguageText(QStringLiteral("SettingsCaption20")),
                                getLanguageText(QStringLiteral("SettingsCaption23")),
                                getLanguageText(QStringLiteral("SettingsCaption24")),
                                getLanguageText(QStringLiteral("SettingsCaption25"))};
    for (int c = 0; c < g->cols(); ++c) {
        const int m = c % 12;
        g->setColWidth(c, widths[m]);
        if (m == 6)
            g->setColAlignment(c, CellGrid::Alignment::RightCenter);
        // The even positions 2..10 get headers[m/2-1] in row 1, so columns 4 and 16 show the
        // second header. Column 8 uses font size 9 for language indices 2..5.
        if (m >= 2 && m <= 10 && m % 2 == 0) {
            g->setTextMatrix(1, c, headers[m / 2 - 1]);
            if (m == 8 && app().languageIndex >= 2 && app().languageIndex <= 5)
                g->setCell(CellGrid::CellFontSize, 1, c, 9);
            g->setMergeCol(c, true);
            box(g, 1, c);
            g->setCell(CellGrid::CellBackColor, 1, c, colors::rootHeader);
        }
    }
    g->setCell(CellGrid::CellAlignment, 1, 1, 1, g->cols() - 1, CellGrid::Alignment::CenterCenter);
    // Rows from 2 on repeat every 4: a 345 gap, a 90 frame row, the question row left at 420, and
    // a 90 frame row. Rows 0, 1, 2 and the last are then fixed, which leaves the question rows at
    // 4, 8, 12, 16 and 20.
    for (int i = 0; i <= g->rows() - 4; ++i) {
        static const int heights[4] = {345, 90, 0, 90};
        if (i % 4 != 2)
            g->setRowHeight(i + 2, heights[i % 4]);
    }
    g->setColWidth(0, 90);
    g->setColWidth(g->cols() - 1, 90);
    g->setRowHeight(0, 90);
    g->setRowHeight(1, 750);
    g->setRowHeight(2, 90);
    g->setRowHeight(g->rows() - 1, 90);

    const QDomElement paper = questionsElement();
    const QImage &root = rootBlockResultPicture();
    // Questions 1..5 go down the left half (column 2) and 6..10 down the right half (column 14);
    // q=7 lands in row 8, column 14. The radicand shares its cell with the root picture and is
    // padded with three spaces.
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r = 4 + 4 * ((q - 1) % 5);
        const int c = q <= 5 ? 2 : 14;
        const QDomElement e = question(paper, q);
        g->setCell(CellGrid::CellPicture, r, c, root);
        g->setTextMatrix(r, c, QStringLiteral("   ") + e.attribute(attr::soru));
        g->setTextMatrix(r, c + 1, QStringLiteral("="));
        g->setTextMatrix(r, c + 2, e.attribute(attr::dogrucevap));
        g->setTextMatrix(r, c + 4, e.attribute(attr::cevap));
        g->setTextMatrix(r, c + 6, e.attribute(attr::hanesayisi));
        g->setTextMatrix(r, c + 8, e.attribute(attr::puan));
    }
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r = 4 + 4 * ((q - 1) % 5);
        const int c = q <= 5 ? 2 : 14;
        // Each question gets a frame over rows r-1..r+1 and columns c-1..c+9, with a box around
        // each of its four value cells.
        frameBlock(r - 1, c - 1, r + 1, c + 9);
        g->setCell(CellGrid::CellBackColor, r - 1, c - 1, r + 1, c + 9, colors::highlight);
        for (int k : {2, 4, 6, 8})
            box(g, r, c + k);
    }
}

void frmMentalSquareRoot_Fin::placeControls(int W, int H)
{
    // The score grid (700×140) sits 30 pixels below the computed top, the table 30 pixels under
    // it, and the finish button is centred 30 pixels below the table.
    const int top = nearestInt((H - (m_reviewGridHeight + 305)) / 2.0);
    gScore->moveTo((W - 700) / 2.0, top + 30, 700, 140);
    gTumSorular->moveTo((W - m_reviewGridWidth) / 2.0, gScore->y() + gScore->height() + 30, m_reviewGridWidth,
                        m_reviewGridHeight);
    btnFinish()->setGeometry(nearestInt((W - 150) / 2.0), gTumSorular->y() + gTumSorular->height() + 30, 150, 50);
    btnFinish()->show();
}

} // namespace tav
