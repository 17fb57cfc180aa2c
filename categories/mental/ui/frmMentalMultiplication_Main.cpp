/*
 * Runs the Mental Multiplications paper on MentalCompetitionWindow. It reads the settings,
 * generates the questions, builds an overview grid of every question and an answer grid for the
 * one on screen, and lays out the panel, the markers and the buttons. Most methods branch on
 * m_settings.questionFormat. Format 1 stacks the factors and takes the answer in row 5, columns
 * 1..16. Format 2 puts everything on one line, with the answer in row 1, columns 19..34.
 * showQuestion fills the answer grid from the current question element, and saveAnswer reads the
 * cells back and mirrors them into the overview. The grid event handlers keep editing inside the
 * answer cells, and numeric-pad * and / drive m_markers, which paintMarkers and paintOptions turn
 * into pictures and highlights.
 */
#include "categories/mental/ui/frmMentalMultiplication_Main.h"

#include "categories/mental/ui/MentalPictures.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ImageControl.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

frmMentalMultiplication_Main::frmMentalMultiplication_Main(StageHost *host, QWidget *parent)
    : MentalCompetitionWindow(host, parent, MentalMultiplication)
{
}

void frmMentalMultiplication_Main::readSettings()
{
    setTimeLimit(MultiplicationTimeLimit);
    m_settings = readMultiplicationSettings();
    // The settings screen writes 1 or 2; anything else shows the first format.
    if (m_settings.questionFormat != 2)
        m_settings.questionFormat = 1;
    setTimerShown(m_settings.timerShown);
    btnBack()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption1")));
    btnFinish()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption5")));
}

void frmMentalMultiplication_Main::generateQuestions()
{
    generateMultiplications(questionsElement());
}

// The edit and move handlers use this to keep the editor on the 16 answer cells of the current
// format.
bool frmMentalMultiplication_Main::isAnswerCell(int row, int col) const
{
    return row == answerRow() && col >= firstAnswerColumn() && col <= lastAnswerColumn();
}

// ---------------------------------------------------------------- markers

void frmMentalMultiplication_Main::createMarkers()
{
    pSoruAlt->setBackColor(colors::answerCell);
    // Marker k stands for the k-th digit position counted from the units. Clicks are ignored once
    // the stage has ended or while the window is not activated.
    for (int k = 0; k < 8; ++k) {
        auto *m = new ImageControl(pSoruAlt);
        m->setObjectName(QStringLiteral("pIsaret%1").arg(k));
        m->setFocusPolicy(Qt::NoFocus);
        m->setCursor(handCursor());
        connect(m, &ImageControl::clicked, this, [this, k] {
            if (!stageEnded() && activated())
                toggleDigitMarker(k);
        });
        pIsaret << m;
    }
    // Format 1 still gets one option control, created hidden. paintOptions and selectDigitOption
    // return early outside format 2, and placePanelContents positions options only in format 2, so
    // it is never shown.
    const int options = questionFormat() == 2 ? 16 : 1;
    for (int j = 0; j < options; ++j) {
        auto *o = new ImageControl(pSoruAlt);
        o->setObjectName(QStringLiteral("pOpt%1").arg(j));
        o->setFocusPolicy(Qt::NoFocus);
        o->setCursor(handCursor());
        o->resize(20, 20);
        o->setPicture(optionEmptyPicture());
        o->hide();
        connect(o, &ImageControl::clicked, this, [this, j] {
            if (!stageEnded() && activated())
                selectDigitOption(j);
        });
        pOpt << o;
    }
    // If the answer grid has not been built yet, only the marker pictures are painted here.
    paintMarkers();
}

void frmMentalMultiplication_Main::toggleDigitMarker(int idx)
{
    // Only the upper bound is checked, so the -1 from paperKeyDown reaches m_markers.toggleDigit
    // as a step request.
    if (idx > 7)
        return;
    m_markers.toggleDigit(idx);
    paintMarkers();
}

void frmMentalMultiplication_Main::selectDigitOption(int idx)
{
    // Indices above 15 are ignored and negative ones pass through as a step. The options are
    // repainted only when selectOption returns a non-negative value.
    if (questionFormat() != 2 || idx > 15)
        return;
    if (m_markers.selectOption(idx) >= 0)
        paintOptions();
}

void frmMentalMultiplication_Main::paintMarkers()
{
    static const QColor yellow = palette::activeBlock;
    for (int k = 0; k < pIsaret.size(); ++k)
        pIsaret[k]->setPicture(markerBoxLook(QSize(32, 32), yellow,
                                             m_markers.digit[std::size_t(k)] ? &markerPicture() : nullptr));
    CellGrid *g = gSoru;
    // A zero width means buildAnswerGrid has not shaped gSoru yet, so the factor cells are left
    // alone.
    if (m_answerGridWidth == 0)
        return; // the grid is not built yet
    // In format 1 the factors sit in rows 1 and 2, columns 9..16, with the units in column 16.
    // Marker k therefore lights column 16-k in both rows: marker 0 lights column 16 and marker 7
    // lights column 9. The whole block is cleared first, so unmarked positions lose their colour.
    if (questionFormat() == 1) {
        g->setCell(CellGrid::CellBackColor, 1, 9, 2, 16, QVariant());
        for (int k = 0; k < 8; ++k)
            if (m_markers.digit[std::size_t(k)])
                g->setCell(CellGrid::CellBackColor, 1, 16 - k, 2, 16 - k, colors::highlight);
    } else {
        // In format 2, factor 1 fills columns 1..8 and factor 2 fills columns 10..17 of row 1, so
        // marker k lights 8-k and 17-k. Marker 0 marks both units digits, columns 8 and 17.
        g->setCell(CellGrid::CellBackColor, 1, 1, 1, 17, QVariant());
        for (int k = 0; k < 8; ++k) {
            if (m_markers.digit[std::size_t(k)]) {
                g->setCell(CellGrid::CellBackColor, 1, 8 - k, colors::highlight);
                g->setCell(CellGrid::CellBackColor, 1, 17 - k, colors::highlight);
            }
        }
        paintOptions();
    }
}

void frmMentalMultiplication_Main::paintOptions()
{
    if (questionFormat() != 2)
        return;
    for (int j = 0; j < pOpt.size(); ++j) {
        // Whether an option shows is left to MarkerState::optionVisible; this only maps the filled
        // flag to a picture.
        pOpt[j]->setPicture(m_markers.optionFilled[std::size_t(j)] ? optionFilledPicture() : optionEmptyPicture());
        pOpt[j]->setVisible(m_markers.optionVisible(j));
    }
}

// ---------------------------------------------------------------- grids

void frmMentalMultiplication_Main::buildOverview()
{
    // Questions are laid out in blocks of 7 rows by 5 columns, five blocks to a row. Question q
    // starts at row 7*((q-1)/5) and column 5*((q-1)%5), so q=7 starts at row 7, column 5. In a
    // block, the factors sit in rows +2 and +3 of column +3, the x in column +2, and the given
    // answer in row +5.
    setupOverviewGrid(11.25);
    CellGrid *g = gTumSorular;
    g->setRows(15);
    g->setCols(26);
    g->setColAlignment(-1, CellGrid::Alignment::RightCenter);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);
    g->setRowHeight(-1, 315);
    for (int c = 0; c < g->cols(); ++c) {
        // Widths repeat every 5 columns, one block wide: spacer 180, frame 90, the x column 360,
        // the factor column 2190, frame 90. Columns 0 and 25 are then narrowed to 90.
        static const int widths[5] = {180, 90, 360, 2190, 90};
        g->setColWidth(c, widths[c % 5]);
    }
    g->setColWidth(0, 90);
    g->setColWidth(g->cols() - 1, 90);
    // Rows 1, 6, 8 and 13 are the top and bottom frame rows of the two block rows. Rows 4 and 11
    // are the 60-high rows that carry the line under the factors.
    for (int r : {0, 1, 6, 8, g->rows() - 2, g->rows() - 1})
        g->setRowHeight(r, 90);
    g->setRowHeight(4, 60);
    g->setRowHeight(g->rows() - 4, 60);

    const QDomElement paper = questionsElement();
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = 7 * ((q - 1) / 5);
        const int c0 = 5 * ((q - 1) % 5);
        const QDomElement e = question(paper, q);
        g->setTextMatrix(r0 + 2, c0 + 3, e.attribute(attr::sayi + QString::number(1)));
        g->setTextMatrix(r0 + 3, c0 + 3, e.attribute(attr::sayi + QString::number(2)));
        g->setCell(CellGrid::CellAlignment, r0 + 3, c0 + 2, CellGrid::Alignment::CenterBottom);
        g->setTextMatrix(r0 + 3, c0 + 2, QStringLiteral("x"));
    }
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = 7 * ((q - 1) / 5);
        const int c0 = 5 * ((q - 1) % 5);
        outlineBlock(g, r0 + 1, c0 + 1, r0 + 6, c0 + 4);
        g->select(r0 + 4, c0 + 2, r0 + 4, c0 + 3);
        // Draws the line on row r0+4 under the two factor columns, between the second factor and
        // the answer row r0+5.
        g->cellBorder(palette::edgeDark, -1, 1, -1, -1, -1, -1);
        g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, r0 + 6, c0 + 4, colors::highlight);
        g->setCell(CellGrid::CellBackColor, r0 + 5, c0 + 2, r0 + 5, c0 + 3, colors::mirrorRow);
        // Every cell of the block carries q as its data value.
        g->setCell(CellGrid::CellData, r0 + 1, c0 + 1, r0 + 6, c0 + 4, q);
    }
    m_overviewGridWidth = gridPixels(columnsWidth(g));
}

void frmMentalMultiplication_Main::buildAnswerGrid()
{
    // Format 1 uses 18 columns and 7 rows. Factors go in rows 1 and 2 (columns 9..16), the x in
    // row 2, column 1, a black line on row 4, and the answer in row 5. Rows 0, 3, 4 and 6 and the
    // edge columns are thin spacers.
    setupAnswerGrid(22, true);
    CellGrid *g = gSoru;
    if (questionFormat() == 1) {
        g->setCols(18);
        g->setRows(7);
        g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
        g->setColWidth(-1, 510);
        g->setRowHeight(-1, 510);
        g->setColWidth(0, 90);
        g->setColWidth(17, 90);
        for (int r : {0, 3, 4, 6})
            g->setRowHeight(r, 90);
        g->setTextMatrix(2, 1, QStringLiteral("x"));
        g->select(4, 1, 4, 16);
        g->cellBorder(Qt::black, -1, 1, -1, -1, -1, -1);
        g->setCell(CellGrid::CellBackColor, 5, 1, 5, 16, colors::answerCell);
    } else {
        // Format 2 uses 36 columns on 3 rows. Row 1 holds factor 1 (columns 1..8), the red x (9),
        // factor 2 (10..17), the = (18) and the answer cells (19..34). Outside the large layout
        // the x, = and answer-side columns shrink from 510 to 330.
        g->setCols(36);
        g->setRows(3);
        g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
        g->setColWidth(-1, 510);
        g->setRowHeight(-1, 510);
        if (!largeLayout()) {
            for (int c = 19; c <= 35; ++c)
                g->setColWidth(c, 330);
            g->setColWidth(9, 330);
            g->setColWidth(18, 330);
        }
        g->setColWidth(0, 90);
        // This is set after the narrowing loop, so column 35 ends at 90 rather than 330.
        g->setColWidth(35, 90);
        g->setRowHeight(0, 90);
        g->setRowHeight(2, 90);
        g->setTextMatrix(1, 9, QStringLiteral("x"));
        g->setTextMatrix(1, 18, QStringLiteral("="));
        g->setCell(CellGrid::CellBackColor, 1, 19, 1, 34, colors::answerCell);
        g->setCell(CellGrid::CellForeColor, 1, 9, palette::red);
    }
    g->select(answerRow(), lastAnswerColumn());
    // Two pixels are added to each size. placeControls and placePanelContents build the panel from
    // these values.
    m_answerGridWidth = gridPixels(columnsWidth(g)) + 2;
    m_answerGridHeight = gridPixels(rowsHeight(g)) + 2;
}

void frmMentalMultiplication_Main::placeControls(int W, int H)
{
    const bool two = questionFormat() == 2;
    // The block centred vertically is the answer grid height plus 345 in format 1 (the 191-pixel
    // overview, the 100-pixel gap and the panel's 54 extra pixels) or plus 380 in format 2.
    const int top = nearestInt((H - (m_answerGridHeight + (two ? 380 : 345))) / 2.0);
    gTumSorular->moveTo((W - m_overviewGridWidth) / 2.0, top, m_overviewGridWidth, 191);
    const double left = (W - (m_answerGridWidth + 8)) / 2.0;
    const int panelTop = gTumSorular->y() + gTumSorular->height() + (two ? 70 : 100);
    pSoruAlt->setGeometry(nearestInt(left), panelTop, m_answerGridWidth + 8, m_answerGridHeight + (two ? 89 : 54));
    const int L = pSoruAlt->x(), T = pSoruAlt->y(), PW = pSoruAlt->width(), PH = pSoruAlt->height();
    // In format 2 the buttons go 30 pixels under the panel, at its two corners. In format 1 they
    // sit 30 pixels to the left and right of the panel, aligned with its bottom.
    if (two) {
        btnBack()->setGeometry(L, T + PH + 30, 150, 50);
        btnFinish()->setGeometry(L + PW - 150, T + PH + 30, 150, 50);
    } else {
        btnBack()->setGeometry(L - 180, T + PH - 50, 150, 50);
        btnFinish()->setGeometry(L + PW + 30, T + PH - 50, 150, 50);
    }
    btnBack()->show();
    btnFinish()->show();
}

void frmMentalMultiplication_Main::placePanelContents()
{
    const int SW = pSoruAlt->width();
    const int SH = pSoruAlt->height();
    CellGrid *g = gSoru;
    if (questionFormat() == 1) {
        // The grid is inset 4 pixels and starts 50 pixels down, leaving room for the 32-pixel
        // markers 40 pixels above it. g->width()-40 puts marker 0 over the units column 16.
        g->moveTo(4, 50, SW - 8, SH - 54);
        pIsaret[0]->setGeometry(g->x() + g->width() - 40, g->y() - 40, 32, 32);
    } else {
        g->moveTo(4, 50, SW - 8, SH - 89);
        // colPos is in grid units, and dividing by 15 gives pixels (a 510-wide column is 34
        // pixels). Marker 0 thus sits 1 pixel into column 17, the units of factor 2.
        pIsaret[0]->setGeometry(nearestInt(g->x() + g->colPos(17) / 15.0 + 1), g->y() - 40, 32, 32);
        // d centres a 20-pixel option within a column. Options 0..7 step 34 pixels along columns
        // 1..8. From option 8 on, the x column's width is added, so options 8..15 land under
        // columns 10..17.
        const int d = nearestInt((g->colWidth(1) / 15.0 - 20) / 2.0);
        for (int j = 0; j < pOpt.size(); ++j) {
            const double x = g->x() + g->colPos(1) / 15.0 + d + 34 * j + (j >= 8 ? g->colWidth(9) / 15.0 : 0.0);
            pOpt[j]->setGeometry(nearestInt(x), SH - 28, 20, 20);
        }
    }
    // Each further marker is 34 pixels, one 510-wide column, left of the previous one, so marker k
    // stands over digit position k.
    for (int k = 1; k < pIsaret.size(); ++k)
        pIsaret[k]->setGeometry(pIsaret[k - 1]->x() - 34, pIsaret[k - 1]->y(), 32, 32);
}

// ---------------------------------------------------------------- questions

void frmMentalMultiplication_Main::showQuestion()
{
    CellGrid *g = gSoru;
    // Any open edit is ended before the cells are rewritten.
    g->commitEdit();
    const bool two = questionFormat() == 2;
    const QDomElement e = currentQuestionElement();
    for (int i = 1; i <= 2; ++i) {
        const QString f = e.attribute(attr::sayi + QString::number(i));
        // Digits beyond FactorDigits are not shown. Format 2 places factor i from column
        // 9*(i-1)+1; format 1 places it in row i from column 9.
        for (int j = 1; j <= f.size() && j <= FactorDigits; ++j) {
            if (two)
                g->setTextMatrix(1, 9 * (i - 1) + j, f.mid(j - 1, 1));
            else
                g->setTextMatrix(i, 8 + j, f.mid(j - 1, 1));
        }
    }
    const int row = answerRow();
    const int first = firstAnswerColumn();
    const int last = lastAnswerColumn();
    for (int c = first; c <= last; ++c)
        g->setTextMatrix(row, c, QString());
    const QString a = e.attribute(attr::cevap);
    const int len = int(a.size());
    // The stored answer was trimmed, so in right-to-left mode it is laid out ending at the last
    // cell. For example, "123" in format 1 fills columns 14, 15 and 16. Characters that would fall
    // before the first cell are dropped, and inner spaces (cells empty at save time) stay empty.
    if (m_settings.typeRightToLeft) {
        for (int k = len; k >= 1; --k) {
            const int col = last - (len - k);
            if (col < first)
                break;
            if (a.at(k - 1) != QLatin1Char(' '))
                g->setTextMatrix(row, col, QString(a.at(k - 1)));
        }
    } else {
        for (int k = 1; k <= len && first + k - 1 <= last; ++k)
            if (a.at(k - 1) != QLatin1Char(' '))
                g->setTextMatrix(row, first + k - 1, QString(a.at(k - 1)));
    }
    g->select(row, multiplicationCursorColumn(a, m_settings.typeRightToLeft, questionFormat()));
    // Markers and highlights belong to the question on screen: none at first.
    m_markers.clear();
    paintMarkers();
    g->editCell();
    focusAnswerGrid();
}

void frmMentalMultiplication_Main::saveAnswer()
{
    QString s;
    for (int c = firstAnswerColumn(); c <= lastAnswerColumn(); ++c) {
        const QString t = gSoru->textMatrix(answerRow(), c);
        // Each answer cell gives one character, a space if it is empty, so s always has 16
        // characters. Only the trimmed form is stored.
        s += t.isEmpty() ? QStringLiteral(" ") : t.left(1);
    }
    storeAnswer(s.trimmed());
    const int q = m_currentQuestion;
    const int r0 = 7 * ((q - 1) / 5);
    const int c0 = 5 * ((q - 1) % 5);
    // The untrimmed string goes into both answer columns of the block's row r0+5, and that row is
    // marked for merging.
    gTumSorular->setTextMatrix(r0 + 5, c0 + 2, s);
    gTumSorular->setTextMatrix(r0 + 5, c0 + 3, s);
    gTumSorular->setMergeRow(r0 + 5, true);
}

// ---------------------------------------------------------------- answer grid events

void frmMentalMultiplication_Main::gSoru_BeforeEdit(int row, int col, bool &cancel)
{
    // The editor accepts one character, and editing is refused outside the answer cells.
    gSoru->setEditMaxLength(1);
    if (!isAnswerCell(row, col))
        cancel = true;
}

void frmMentalMultiplication_Main::gSoru_BeforeRowColChange(int, int, int newRow, int newCol, bool &cancel)
{
    if (!activated())
        return;
    // A move out of the answer cells is refused, and the editor is reopened on the current cell.
    if (!isAnswerCell(newRow, newCol)) {
        cancel = true;
        gSoru->editCell();
    }
}

void frmMentalMultiplication_Main::gSoru_AfterRowColChange(int, int, int, int newCol)
{
    if (!activated())
        return;
    const int row = answerRow();
    // All 16 answer cells are reset to the answer colour before the new cell is highlighted, so
    // only the cursor cell stays marked.
    gSoru->setCell(CellGrid::CellBackColor, row, firstAnswerColumn(), row, lastAnswerColumn(), colors::answerCell);
    gSoru->setCell(CellGrid::CellBackColor, row, newCol, colors::highlight);
    gSoru->editCell();
}

void frmMentalMultiplication_Main::gSoru_KeyPressEdit(int row, int col, int &keyAscii)
{
    // Backspace, LF and CR reach the editor unchanged.
    if (keyAscii == 8 || keyAscii == 10 || keyAscii == 13)
        return;
    if (keyAscii < '0' || keyAscii > '9') {
        keyAscii = 0; // "+" and "-" too: the numeric-pad keys switch questions
        return;
    }
    // After a digit the cursor moves one cell in the typing direction: towards the first cell for
    // right-to-left, towards the last for left-to-right. It stays put at the end.
    if (m_settings.typeRightToLeft) {
        if (col > firstAnswerColumn())
            gSoru->setCol(col - 1);
    } else if (col < lastAnswerColumn()) {
        gSoru->setCol(col + 1);
    }
    Q_UNUSED(row);
}

void frmMentalMultiplication_Main::paperKeyDown(int, int col, int &keyCode, Qt::KeyboardModifiers)
{
    switch (keyCode) {
    // Left and Right move the cell only while the editor holds text and the move stays inside the
    // answer cells. Otherwise keyCode is left for the grid.
    case keys::Left:
        if (!gSoru->editText().isEmpty() && col > firstAnswerColumn())
            gSoru->setCol(col - 1);
        break;
    case keys::Right:
        if (!gSoru->editText().isEmpty() && col < lastAnswerColumn())
            gSoru->setCol(col + 1);
        break;
    // * and / are swallowed (keyCode 0) and become step requests, / only in format 2.
    case keys::Multiply:
        keyCode = 0;
        toggleDigitMarker(-1);
        break;
    case keys::Divide:
        keyCode = 0;
        if (questionFormat() == 2)
            selectDigitOption(-1);
        break;
    default:
        break;
    }
}

} // namespace tav
