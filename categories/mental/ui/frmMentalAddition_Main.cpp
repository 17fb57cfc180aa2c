/*
 * Supplies the additions paper's parts of the competition window. The overview has two bands of
 * five 15-row blocks, each cell tagged with its question number. The answer grid writes the
 * current sum one digit per cell, with answer row 13 beneath it. showQuestion copies the stored
 * cevap into the answer row, and saveAnswer writes the row back as a fixed-width string and
 * mirrors it into the overview. The grid events keep the cursor on the answer row and step it as
 * each digit is typed.
 */
#include "categories/mental/ui/frmMentalAddition_Main.h"

#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace mental;

namespace {
bool isAnswerCell(int row, int col)
{
    // Columns 0 and 12 are margins, so only columns 1..AdditionAnswerCells of the answer row take
    // typing.
    return row == frmMentalAddition_Main::AnswerRow && col >= 1 && col <= AdditionAnswerCells;
}
} // namespace

frmMentalAddition_Main::frmMentalAddition_Main(StageHost *host, QWidget *parent)
    : MentalCompetitionWindow(host, parent, MentalAddition)
{
}

void frmMentalAddition_Main::readSettings()
{
    setTimeLimit(AdditionTimeLimit);
    m_settings = readAdditionSettings();
    setTimerShown(m_settings.timerShown);
    btnBack()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption1")));
    btnFinish()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption5")));
}

void frmMentalAddition_Main::generateQuestions()
{
    generateAdditions(questionsElement());
}

// ---------------------------------------------------------------- grids

void frmMentalAddition_Main::buildOverview()
{
    setupOverviewGrid(largeLayout() ? 11 : 10);
    CellGrid *g = gTumSorular;
    // 31 rows: two bands of 15 (blocks on rows 1..14 and 16..29) and a bottom margin. There is no
    // answer row here; the mirror on r0+13 shows the typing.
    g->setRows(31);
    g->setCols(26);
    g->setColAlignment(-1, CellGrid::Alignment::RightCenter);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);
    g->setRowHeight(-1, 315);
    for (int r : {0, 1, 14, 16, 29, 30})
        g->setRowHeight(r, 90);
    g->setRowHeight(12, 60);
    g->setRowHeight(27, 60);
    const int numberWidth = largeLayout() ? 1680 : 1350;
    for (int c = 0; c < g->cols(); ++c) {
        static const int widths[5] = {180, 90, 360, 0, 90};
        g->setColWidth(c, c % 5 == 3 ? numberWidth : widths[c % 5]);
    }
    g->setColWidth(0, 90);
    g->setColWidth(25, 90);

    const QDomElement paper = questionsElement();
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = (q - 1) / 5 * 15;
        const int c0 = (q - 1) % 5 * 5;
        const QDomElement e = question(paper, q);
        for (int j = 1; j <= AdditionNumbers; ++j)
            g->setTextMatrix(r0 + 1 + j, c0 + 3, e.attribute(attr::sayi + QString::number(j)));
        g->setTextMatrix(r0 + 11, c0 + 2, QStringLiteral("+"));
        g->setCell(CellGrid::CellAlignment, r0 + 11, c0 + 2, CellGrid::Alignment::CenterBottom);
    }
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r0 = (q - 1) / 5 * 15;
        const int c0 = (q - 1) % 5 * 5;
        outlineBlock(g, r0 + 1, c0 + 1, r0 + 14, c0 + 4);
        g->select(r0 + 12, c0 + 2, r0 + 12, c0 + 3);
        g->cellBorder(palette::edgeDark, -1, 1, -1, -1, -1, -1);
        g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, r0 + 14, c0 + 4, colors::highlight);
        g->setCell(CellGrid::CellBackColor, r0 + 13, c0 + 2, r0 + 13, c0 + 3, colors::mirrorRow);
        // Every cell of a block holds its question number, so a click anywhere in it selects that
        // question; the 15-row band step matches blockHeight.
        g->setCell(CellGrid::CellData, r0 + 1, c0 + 1, r0 + 14, c0 + 4, q);
    }
    m_overviewGridWidth = gridPixels(columnsWidth(g));
}

void frmMentalAddition_Main::buildAnswerGrid()
{
    setupAnswerGrid(largeLayout() ? 20 : 18, false);
    CellGrid *g = gSoru;
    // Rows: a margin, the numbers on 1..10, a spacer, the rule line on 12, the answer row 13, and
    // a margin; columns 0 and 12 are margins.
    g->setRows(15);
    g->setCols(13);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setColWidth(-1, largeLayout() ? 450 : 345);
    g->setColWidth(0, 90);
    g->setColWidth(12, 90);
    g->setRowHeight(-1, 480);
    for (int r : {0, 11, 12, 14})
        g->setRowHeight(r, 90);
    g->setTextMatrix(10, 1, QStringLiteral("+"));
    g->select(12, 1, 12, 11);
    g->cellBorder(Qt::black, -1, 1, -1, -1, -1, -1);
    g->setCell(CellGrid::CellBackColor, AnswerRow, 1, AnswerRow, 11, colors::answerCell);
    g->select(AnswerRow, 11);
    m_answerGridWidth = gridPixels(columnsWidth(g));
    m_answerGridHeight = gridPixels(rowsHeight(g));
    pSoruAlt->setBackColor(colors::highlight);
}

void frmMentalAddition_Main::placeControls(int W, int H)
{
    const double gl = 30;
    // Example: W = 1600, overview 800 wide, answer grid 500 wide: left = 850 + (1600 - 1388) / 2 =
    // 956, which centres the panel in the space right of the overview.
    const double gt = (H - 527) / 2.0 + 30;
    gTumSorular->moveTo(gl, gt, m_overviewGridWidth, 527);
    const double gw = gTumSorular->width();
    const int left = nearestInt(gl + gw + 20 + (W - (gl + gw + 20 + m_answerGridWidth + 8 + 30)) / 2.0);
    // The panel is 8 pixels bigger than the grid, for its 4-pixel margin on each side.
    pSoruAlt->setGeometry(left, gTumSorular->y(), m_answerGridWidth + 8, m_answerGridHeight + 8);
    const int top = gTumSorular->y() + gTumSorular->height() - 50;
    btnBack()->setGeometry(pSoruAlt->x(), top, 130, 50);
    btnFinish()->setGeometry(pSoruAlt->x() + pSoruAlt->width() - 130, top, 130, 50);
    btnBack()->show();
    btnFinish()->show();
}

// ---------------------------------------------------------------- questions

void frmMentalAddition_Main::showQuestion()
{
    CellGrid *g = gSoru;
    // The open editor is closed before the cells are rewritten for the new question.
    g->commitEdit();
    const QDomElement e = currentQuestionElement();
    for (int i = 1; i <= AdditionNumbers; ++i) {
        const QString n = e.attribute(attr::sayi + QString::number(i));
        for (int j = 1; j <= n.size() && j + 1 < g->cols(); ++j)
            g->setTextMatrix(i, j + 1, n.mid(j - 1, 1));
    }
    const QString cevap = e.attribute(attr::cevap);
    for (int c = 1; c <= AdditionAnswerCells; ++c)
        g->setTextMatrix(AnswerRow, c, QString());
    const int len = int(cevap.size());
    // The cevap is laid out right-aligned. With 11 cells, "  123" puts 3 in column 11, 2 in 10 and
    // 1 in 9, and leaves 7 and 8 empty; a longer string stops at column 1.
    for (int k = len; k >= 1; --k) {
        const int col = AdditionAnswerCells - (len - k);
        if (col < 1)
            break;
        const QChar ch = cevap.at(k - 1);
        if (ch != QLatin1Char(' '))
            g->setTextMatrix(AnswerRow, col, QString(ch));
    }
    g->select(AnswerRow,
              additionCursorColumn(cevap, m_settings.highlightColumns, m_settings.typeRightToLeft));
    g->editCell();
    focusAnswerGrid();
}

void frmMentalAddition_Main::saveAnswer()
{
    QString s;
    for (int c = 1; c <= AdditionAnswerCells; ++c) {
        const QString t = gSoru->textMatrix(AnswerRow, c);
        // An empty cell is stored as a space, so the cevap is always AdditionAnswerCells long and
        // each character keeps its column: with 11 cells, a 7 only in the last cell gives ten
        // spaces and then 7.
        s += t.isEmpty() ? QStringLiteral(" ") : t.left(1);
    }
    storeAnswer(s);
    const int q = m_currentQuestion;
    const int r0 = (q - 1) / 5 * 15;
    const int c0 = (q - 1) % 5 * 5;
    gTumSorular->setTextMatrix(r0 + 13, c0 + 2, s);
    gTumSorular->setTextMatrix(r0 + 13, c0 + 3, s);
    gTumSorular->setMergeRow(r0 + 13, true);
}

// ---------------------------------------------------------------- answer grid events

void frmMentalAddition_Main::gSoru_BeforeEdit(int row, int col, bool &cancel)
{
    gSoru->setEditMaxLength(1);
    if (!isAnswerCell(row, col))
        cancel = true;
}

void frmMentalAddition_Main::gSoru_BeforeRowColChange(int, int, int newRow, int newCol, bool &cancel)
{
    // This applies only once activated, because setting up the grid selects outside the answer
    // row. A move off the row is refused and the editor reopened so typing goes on.
    if (activated() && !isAnswerCell(newRow, newCol)) {
        cancel = true;
        gSoru->editCell();
    }
}

void frmMentalAddition_Main::gSoru_AfterRowColChange(int, int, int, int newCol)
{
    CellGrid *g = gSoru;
    // All colours are cleared and the answer row repainted before the new highlight is drawn, so
    // the old columns never stay lit.
    g->setCell(CellGrid::CellBackColor, 0, 0, g->rows() - 1, g->cols() - 1, QVariant());
    g->setCell(CellGrid::CellBackColor, AnswerRow, 1, AnswerRow, 11, colors::answerCell);
    for (int c : additionHighlightColumns(newCol, m_settings.highlightColumns, m_settings.typeRightToLeft))
        if (c >= 0 && c < g->cols())
            g->setCell(CellGrid::CellBackColor, 1, c, AnswerRow, c, colors::highlight);
    g->editCell();
}

void frmMentalAddition_Main::gSoru_KeyPressEdit(int row, int col, int &keyAscii)
{
    switch (keyAscii) {
    case '+':
        // A zero key code swallows the key; + at question 10 and - at question 1 do nothing.
        keyAscii = 0;
        if (m_currentQuestion < QuestionCount)
            moveToQuestion(m_currentQuestion + 1);
        return;
    case '-':
        keyAscii = 0;
        if (m_currentQuestion >= 2)
            moveToQuestion(m_currentQuestion - 1);
        return;
    // Backspace, line feed and carriage return pass through untouched.
    case 8:
    case 10:
    case 13:
        return;
    default:
        break;
    }
    if (keyAscii < '0' || keyAscii > '9') {
        keyAscii = 0;
        return;
    }
    // After a digit, the cursor moves to the column the typing direction gives, but only to a
    // different answer cell; at the row's end it stays.
    const int next = additionNextColumn(col, m_settings.highlightColumns, m_settings.typeRightToLeft);
    if (next != col && isAnswerCell(row, next))
        gSoru->select(AnswerRow, next);
}

void frmMentalAddition_Main::paperKeyDown(int, int col, int &keyCode, Qt::KeyboardModifiers)
{
    if (keyCode != keys::Left && keyCode != keys::Right)
        return;
    if (gSoru->editText().isEmpty())
        return; // the grid's own one-cell move, kept on the answer row
    // With text in the editor, Left and Right move one column, kept within 1..AdditionAnswerCells.
    if (keyCode == keys::Left && col > 1)
        gSoru->setCol(col - 1);
    else if (keyCode == keys::Right && col < AdditionAnswerCells)
        gSoru->setCol(col + 1);
}

} // namespace tav
