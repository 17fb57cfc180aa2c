/*
 * Runs the Mental Square Roots paper on MentalCompetitionWindow: a radicand under a root sign, and
 * nine answer cells with a fixed point cell among them. markActiveQuestion colours the current
 * block of the overview and calls showQuestion. showQuestion fills the answer grid and restores
 * the stored answer, and saveAnswer writes the nine cells back, using '_' for each empty one. The
 * edit and key handlers keep the cursor on the answer cells and step it over the point cell. Six
 * markers over the radicand digits, held in m_marker, are toggled by click or stepped with
 * numeric-pad * and /.
 */
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"

#include "categories/mental/ui/MentalPictures.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ImageControl.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

namespace {
// Answer cells are columns 9..17 of the answer row, excluding the point cell.
bool isAnswerColumn(int col)
{
    return col >= 9 && col <= 17 && col != frmMentalSquareRoot_Main::PointColumn;
}
} // namespace

frmMentalSquareRoot_Main::frmMentalSquareRoot_Main(StageHost *host, QWidget *parent)
    : MentalCompetitionWindow(host, parent, MentalSquareRoot)
{
}

void frmMentalSquareRoot_Main::readSettings()
{
    setTimeLimit(SquareRootTimeLimit);
    m_settings = readSquareRootSettings();
    setTimerShown(m_settings.timerShown);
    btnBack()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption1")));
    btnFinish()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption5")));
}

void frmMentalSquareRoot_Main::generateQuestions()
{
    generateSquareRoots(questionsElement());
}

// ---------------------------------------------------------------- markers

void frmMentalSquareRoot_Main::createMarkers()
{
    pSoruAlt->setBackColor(colors::answerCell);
    for (int i = 0; i < 6; ++i) {
        auto *m = new ImageControl(pSoruAlt);
        m->setObjectName(QStringLiteral("pIsaret%1").arg(i));
        m->setFocusPolicy(Qt::NoFocus);
        m->setCursor(handCursor());
        connect(m, &ImageControl::clicked, this, [this, i] {
            if (!stageEnded() && activated())
                toggleRadicandMarker(i);
        });
        pIsaret << m;
        // Every marker starts cleared. The overline part of setMarker waits until the answer grid
        // exists.
        setMarker(i, false);
    }
}

void frmMentalSquareRoot_Main::setMarker(int i, bool set)
{
    // Marker i belongs to radicand column 7-i: marker 0 sits over the last digit in column 7,
    // marker 5 over column 2. Setting it swaps that column's overline picture.
    m_marker[std::size_t(i)] = set;
    pIsaret[i]->setPicture(markerBoxLook(QSize(32, 32), palette::activeBlock, set ? &markerPicture() : nullptr));
    if (m_answerGridWidth > 0)
        gSoru->setCell(CellGrid::CellPicture, AnswerRow, 7 - i, set ? overlineMarkedPicture() : overlinePicture());
}

void frmMentalSquareRoot_Main::toggleRadicandMarker(int index)
{
    if (index >= 0 && index <= 5) {
        setMarker(index, !m_marker[std::size_t(index)]);
    } else if (index == -1) {
        // * marks the highest-index unmarked marker, which is the leftmost free radicand column. /
        // clears the lowest-index marked one, which is the rightmost marked column. Starting from
        // none, * * marks columns 2 and 3, then / clears column 3. Any other index does nothing.
        for (int i = 5; i >= 0; --i)
            if (!m_marker[std::size_t(i)]) {
                setMarker(i, true);
                return;
            }
    } else if (index == -2) {
        for (int i = 0; i <= 5; ++i)
            if (m_marker[std::size_t(i)]) {
                setMarker(i, false);
                return;
            }
    }
}

// ---------------------------------------------------------------- grids

void frmMentalSquareRoot_Main::buildOverview()
{
    setupOverviewGrid(11.25);
    CellGrid *g = gTumSorular;
    g->setRows(21);
    g->setCols(13);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setPicturesOver(true);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);
    g->setRowHeight(-1, 420);
    for (int i = 0; i < g->cols(); ++i) {
        // Widths repeat every 6 columns: a 90 frame, the 1350 radicand, the 360 =, the 1500 answer
        // (left aligned), a 90 frame and a 1200 gap. Columns 0 and 12 are then narrowed to 90.
        static const int widths[6] = {1200, 90, 1350, 360, 1500, 90};
        g->setColWidth(i, widths[i % 6]);
        if (i % 6 == 4)
            g->setColAlignment(i, CellGrid::Alignment::LeftCenter);
    }
    // Rows 2, 6, 10, 14 and 18 keep the 420 height, with 90 frame rows above and below and 345
    // gaps between. The first and last rows are then set to 90.
    for (int i = 0; i < g->rows(); ++i) {
        static const int heights[4] = {345, 90, 0, 90};
        if (i % 4 != 2)
            g->setRowHeight(i, heights[i % 4]);
    }
    g->setColWidth(0, 90);
    g->setColWidth(g->cols() - 1, 90);
    g->setRowHeight(0, 90);
    g->setRowHeight(g->rows() - 1, 90);

    const QDomElement paper = questionsElement();
    // Each block shows the radicand at (r, c) over the passive root picture, padded with five
    // spaces, and '=' at c+1. Column c+2 takes the answer that saveAnswer writes.
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r = blockRow(q), c = blockCol(q);
        g->setCell(CellGrid::CellPicture, r, c, rootBlockPassivePicture());
        g->setTextMatrix(r, c, QStringLiteral("     ") + question(paper, q).attribute(attr::soru));
        g->setTextMatrix(r, c + 1, QStringLiteral("="));
    }
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r = blockRow(q), c = blockCol(q);
        outlineBlock(g, r - 1, c - 1, r + 1, c + 3);
        g->setCell(CellGrid::CellBackColor, r - 1, c - 1, r + 1, c + 3, colors::highlight);
        g->setCell(CellGrid::CellBackColor, r, c + 2, colors::mirrorRow);
        g->setCell(CellGrid::CellData, r - 1, c - 1, r + 1, c + 3, q);
    }
    m_overviewGridWidth = gridPixels(columnsWidth(g));
    m_overviewGridHeight = gridPixels(rowsHeight(g));
}

void frmMentalSquareRoot_Main::buildAnswerGrid()
{
    // Column 1 holds the root sign and columns 2..7 the radicand digits under overline pictures.
    // Column 8 holds the =, columns 9..17 are 450-wide answer cells (the point cell narrowed to
    // 270 and holding '.'), and column 18 is the edge.
    setupAnswerGrid(24, true);
    CellGrid *g = gSoru;
    g->setRows(3);
    g->setCols(19);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setPicturesOver(true);
    g->setColWidth(-1, 510);
    g->setRowHeight(-1, 660);
    g->setColWidth(0, 90);
    g->setColWidth(1, 630);
    g->setColWidth(8, 540);
    for (int c = 9; c <= 17; ++c)
        g->setColWidth(c, 450);
    g->setColWidth(PointColumn, 270);
    g->setColWidth(18, 90);
    g->setRowHeight(0, 90);
    g->setRowHeight(2, 90);
    g->setTextMatrix(AnswerRow, 8, QStringLiteral("="));
    g->setTextMatrix(AnswerRow, PointColumn, QStringLiteral("."));
    g->setCell(CellGrid::CellPicture, AnswerRow, 1, rootSignPicture());
    for (int c = 2; c <= 7; ++c)
        g->setCell(CellGrid::CellPicture, AnswerRow, c, overlinePicture());
    g->setCell(CellGrid::CellBackColor, AnswerRow, 9, AnswerRow, 17, colors::answerCell);
    m_answerGridWidth = gridPixels(columnsWidth(g)) + 2;
    m_answerGridHeight = gridPixels(rowsHeight(g)) + 2;
}

void frmMentalSquareRoot_Main::placeControls(int W, int H)
{
    // The overview sits 30 pixels below y0, the panel 60 pixels below the overview, and the two
    // buttons 40 pixels below the panel at its corners.
    const int y0 = nearestInt((H - (m_overviewGridHeight + m_answerGridHeight + 186)) / 2.0);
    gTumSorular->moveTo((W - m_overviewGridWidth) / 2.0, y0 + 30, m_overviewGridWidth, m_overviewGridHeight);
    pSoruAlt->setGeometry(nearestInt((W - (m_answerGridWidth + 8)) / 2.0),
                          gTumSorular->y() + gTumSorular->height() + 60, m_answerGridWidth + 8,
                          m_answerGridHeight + 54);
    const int top = pSoruAlt->y() + pSoruAlt->height() + 40;
    btnBack()->setGeometry(pSoruAlt->x(), top, 150, 50);
    btnFinish()->setGeometry(pSoruAlt->x() + pSoruAlt->width() - 150, top, 150, 50);
    btnBack()->show();
    btnFinish()->show();
}

void frmMentalSquareRoot_Main::placePanelContents()
{
    CellGrid *g = gSoru;
    g->moveTo(4, 50, pSoruAlt->width() - 8, pSoruAlt->height() - 54);
    // colPos/15 converts to pixels. Marker 0 sits just inside column 7, and each next marker is 34
    // pixels (one 510-wide column) further left, so marker i stands over column 7-i, matching
    // setMarker.
    pIsaret[0]->setGeometry(nearestInt(g->x() + g->colPos(7) / 15.0 + 1), g->y() - 40, 32, 32);
    for (int i = 1; i < pIsaret.size(); ++i)
        pIsaret[i]->setGeometry(pIsaret[i - 1]->x() - 34, pIsaret[0]->y(), 32, 32);
}

// ---------------------------------------------------------------- questions

void frmMentalSquareRoot_Main::markActiveQuestion(bool unmark)
{
    // Nothing is marked before a current question exists. Marking paints the active colours and
    // picture and then shows that question; unmarking restores the passive look.
    if (m_currentQuestion < 1)
        return;
    const int r = blockRow(m_currentQuestion), c = blockCol(m_currentQuestion);
    CellGrid *g = gTumSorular;
    if (unmark) {
        g->setCell(CellGrid::CellBackColor, r - 1, c - 1, r + 1, c + 3, colors::highlight);
        g->setCell(CellGrid::CellForeColor, r - 1, c - 1, r + 1, c + 3, QVariant());
        g->setCell(CellGrid::CellBackColor, r, c + 2, colors::mirrorRow);
        g->setCell(CellGrid::CellPicture, r, c, rootBlockPassivePicture());
    } else {
        g->setCell(CellGrid::CellBackColor, r - 1, c - 1, r + 1, c + 3, palette::activeBlock);
        g->setCell(CellGrid::CellForeColor, r - 1, c - 1, r + 1, c + 3, palette::nearBlack);
        g->setCell(CellGrid::CellBackColor, r, c + 2, colors::mirrorRowActive);
        g->setCell(CellGrid::CellPicture, r, c, rootBlockActivePicture());
        showQuestion();
    }
}

void frmMentalSquareRoot_Main::showQuestion()
{
    CellGrid *g = gSoru;
    g->commitEdit();
    // Any marked overlines from the previous question are reset before the new radicand is
    // written.
    for (int c = 2; c <= 7; ++c)
        g->setCell(CellGrid::CellPicture, AnswerRow, c, overlinePicture());
    const QDomElement e = currentQuestionElement();
    const QString soru = e.attribute(attr::soru);
    for (int i = 1; i <= soru.size() && i <= 6; ++i)
        g->setTextMatrix(AnswerRow, i + 1, soru.mid(i - 1, 1));
    for (int c = 9; c <= 17; ++c)
        g->setTextMatrix(AnswerRow, c, QString());
    // The clearing loop also wiped the point cell, so its dot is written back.
    g->setTextMatrix(AnswerRow, PointColumn, QStringLiteral("."));
    const QString cevap = e.attribute(attr::cevap);
    // Character i goes to column i+8, so the nine stored characters map one to one onto columns
    // 9..17. '_' (empty at save time) and '.' are skipped, since the point cell already holds its
    // dot.
    for (int i = 1; i <= cevap.size() && i <= 9; ++i) {
        const QChar ch = cevap.at(i - 1);
        if (ch != QLatin1Char('_') && ch != QLatin1Char('.'))
            g->setTextMatrix(AnswerRow, i + 8, QString(ch));
    }
    g->select(AnswerRow, squareRootCursorColumn(cevap));
    g->editCell();
    focusAnswerGrid();
    for (int i = 0; i < 6; ++i)
        setMarker(i, false);
}

void frmMentalSquareRoot_Main::saveAnswer()
{
    // The point cell's '.' is read too, so s always has 9 characters. Unlike a trimmed answer,
    // positions survive the round trip through showQuestion.
    QString s;
    for (int c = 9; c <= 17; ++c) {
        const QString t = gSoru->textMatrix(AnswerRow, c);
        s += t.isEmpty() ? QStringLiteral("_") : t.left(1);
    }
    storeAnswer(s);
    gTumSorular->setTextMatrix(blockRow(m_currentQuestion), blockCol(m_currentQuestion) + 2, s);
}

// ---------------------------------------------------------------- answer grid events

void frmMentalSquareRoot_Main::gSoru_BeforeEdit(int row, int col, bool &cancel)
{
    gSoru->setEditMaxLength(1);
    // Editing is refused outside the answer cells, and also when the grid's current column is the
    // point cell.
    if (row != AnswerRow || !isAnswerColumn(col) || gSoru->col() == PointColumn)
        cancel = true;
}

void frmMentalSquareRoot_Main::gSoru_BeforeRowColChange(int, int, int newRow, int newCol, bool &cancel)
{
    if (!activated())
        return;
    // The editor is reopened whether the move is allowed or refused.
    if (newRow != AnswerRow || !isAnswerColumn(newCol))
        cancel = true;
    gSoru->editCell();
}

void frmMentalSquareRoot_Main::gSoru_AfterRowColChange(int, int oldCol, int, int newCol)
{
    if (!activated())
        return;
    CellGrid *g = gSoru;
    // Nothing is highlighted here; the highlight is left for the move to 11 or 13.
    if (newCol == PointColumn) {
        // Never on the point: on past it, the way the cursor came.
        g->setCol(oldCol > PointColumn ? 11 : 13);
        return;
    }
    g->setCell(CellGrid::CellBackColor, AnswerRow, 9, AnswerRow, 17, colors::answerCell);
    g->setCell(CellGrid::CellBackColor, AnswerRow, g->col(), colors::highlight);
    g->editCell();
}

void frmMentalSquareRoot_Main::gSoru_KeyPressEdit(int, int col, int &keyAscii)
{
    CellGrid *g = gSoru;
    // After a digit the cursor advances, jumping from 11 to 13 over the point cell and stopping at
    // 17.
    if (keyAscii >= '0' && keyAscii <= '9') {
        if (col == 11)
            g->setCol(13);
        else if (col < 17)
            g->setCol(col + 1);
        return;
    }
    // With text in the editor, Backspace is left to delete it. On an empty cell it is swallowed
    // and the cursor steps back instead, from 13 to 11 over the point cell, stopping at 9.
    if (keyAscii == 8) {
        if (!g->editText().isEmpty())
            return; // the editor deletes its digit
        keyAscii = 0;
        if (col == 13)
            g->setCol(11);
        else if (col > 9)
            g->setCol(col - 1);
        return;
    }
    // Enter passes through, and any other key is swallowed.
    if (keyAscii == 10 || keyAscii == 13)
        return;
    keyAscii = 0;
}

void frmMentalSquareRoot_Main::paperKeyDown(int, int col, int &keyCode, Qt::KeyboardModifiers)
{
    CellGrid *g = gSoru;
    switch (keyCode) {
    // * and / are swallowed and step the radicand markers forwards and backwards.
    case keys::Multiply:
        keyCode = 0;
        toggleRadicandMarker(-1);
        return;
    case keys::Divide:
        keyCode = 0;
        toggleRadicandMarker(-2);
        return;
    case keys::Left:
        // With text in the editor, the cursor is moved left by hand, over the point cell. On an
        // empty column 13 the key is swallowed and the cursor jumps to 11. Otherwise the key is
        // left for the grid.
        if (!g->editText().isEmpty()) {
            if (col == 13)
                g->setCol(11);
            else if (col > 9)
                g->setCol(col - 1);
        } else if (col == 13) {
            keyCode = 0;
            g->setCol(11);
        }
        return;
    case keys::Right:
        // This mirrors Left: with text the cursor moves right by hand, from 11 straight to 13. On
        // an empty column 11 the key is swallowed and the cursor jumps to 13.
        if (!g->editText().isEmpty()) {
            if (col == 11)
                g->setCol(13);
            else if (col < 17)
                g->setCol(col + 1);
        } else if (col == 11) {
            keyCode = 0;
            g->setCol(13);
        }
        return;
    default:
        return;
    }
}

} // namespace tav
