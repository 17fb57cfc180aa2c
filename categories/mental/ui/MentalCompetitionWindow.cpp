/*
 * Runs the competition stage of a calculation paper. There is an overview grid of all ten
 * questions and one answer grid inside a picture panel. The answer grid's edit, key and focus
 * events go to handlers that do nothing, or swallow the key, once the stage has ended. load reads
 * the settings, generates the questions, creates the markers and builds both grids with redraw
 * off. onFirstActivate makes question 1 current and starts the clock. m_currentQuestion is the
 * shared state: answers are stored into that question's element, and moveToQuestion unmarks its
 * block in the overview before marking the new one. Return moves on, or asks to finish once every
 * question has an answer. finishStage stores the elapsed time and leaves for the results screen.
 */
#include "categories/mental/ui/MentalCompetitionWindow.h"

#include "categories/mental/model/MentalCommon.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CaretRest.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

#include <QLineEdit>
#include <QPointer>

namespace tav {

namespace mental {

// Converts at 15 twips per pixel, rounded to the nearest pixel. For example, 1500 twips become 100
// pixels.
int gridPixels(int twips)
{
    return nearestInt(twips / 15.0);
}

// Adds up the width of every column. Together with rowsHeight, this gives the full extent of a
// grid's cells.
int columnsWidth(const CellGrid *g)
{
    int sum = 0;
    for (int c = 0; c < g->cols(); ++c)
        sum += g->colWidth(c);
    return sum;
}

int rowsHeight(const CellGrid *g)
{
    int sum = 0;
    for (int r = 0; r < g->rows(); ++r)
        sum += g->rowHeight(r);
    return sum;
}

// Each side of the block gets a grey edge on its own outer cells and a light edge on the facing
// side of the neighbouring row or column. A neighbour is skipped where the block touches the
// grid's edge.
void outlineBlock(CellGrid *g, int r1, int c1, int r2, int c2)
{
    const QColor grey = palette::edgeDark;
    const QColor light = palette::edgeLight;
    if (c1 > 0) {
        g->select(r1, c1 - 1, r2, c1 - 1);
        g->cellBorder(light, -1, -1, 1, -1, -1, -1);
    }
    g->select(r1, c1, r2, c1);
    g->cellBorder(grey, 1, -1, -1, -1, -1, -1);
    g->select(r1, c2, r2, c2);
    g->cellBorder(grey, -1, -1, 1, -1, -1, -1);
    if (c2 + 1 < g->cols()) {
        g->select(r1, c2 + 1, r2, c2 + 1);
        g->cellBorder(light, 1, -1, -1, -1, -1, -1);
    }
    if (r1 > 0) {
        g->select(r1 - 1, c1, r1 - 1, c2);
        g->cellBorder(light, -1, -1, -1, 1, -1, -1);
    }
    g->select(r1, c1, r1, c2);
    g->cellBorder(grey, -1, 1, -1, -1, -1, -1);
    g->select(r2, c1, r2, c2);
    g->cellBorder(grey, -1, -1, -1, 1, -1, -1);
    if (r2 + 1 < g->rows()) {
        g->select(r2 + 1, c1, r2 + 1, c2);
        g->cellBorder(light, -1, 1, -1, -1, -1, -1);
    }
}

} // namespace mental

using namespace mental;

MentalCompetitionWindow::MentalCompetitionWindow(StageHost *host, QWidget *parent, int category)
    : StageWindow(host, parent, category, StageKind::Competition, QStringLiteral("StageCaption4"))
{
    gTumSorular = new CellGrid(this);
    gTumSorular->setObjectName(QStringLiteral("gTumSorular"));
    pSoruAlt = new PictureBox(this);
    pSoruAlt->setObjectName(QStringLiteral("pSoruAlt"));
    pSoruAlt->setFocusPolicy(Qt::NoFocus);
    // gSoru is a child of pSoruAlt, so placePanelContents positions it relative to the panel.
    gSoru = new CellGrid(pSoruAlt);
    gSoru->setObjectName(QStringLiteral("gSoru"));
    createBackButton();
    createFinishButton();

    connect(gSoru, &CellGrid::beforeEdit, this, [this](int r, int c, bool &cancel) { gSoru_BeforeEdit(r, c, cancel); });
    connect(gSoru, &CellGrid::beforeRowColChange, this,
            [this](int r0, int c0, int r1, int c1, bool &cancel) { gSoru_BeforeRowColChange(r0, c0, r1, c1, cancel); });
    connect(gSoru, &CellGrid::afterRowColChange, this,
            [this](int r0, int c0, int r1, int c1) { gSoru_AfterRowColChange(r0, c0, r1, c1); });
    // After the stage ends, ascii is set to 0 so the key never reaches a cell.
    connect(gSoru, &CellGrid::keyPressEdit, this, [this](int r, int c, int &ascii) {
        if (stageEnded()) {
            ascii = 0;
            return;
        }
        gSoru_KeyPressEdit(r, c, ascii);
    });
    connect(gSoru, &CellGrid::keyDownEdit, this, &MentalCompetitionWindow::gSoru_KeyDownEdit);
    // With the editor closed (it never stays closed for long) the same keys act.
    connect(gSoru, &CellGrid::keyDown, this, [this](int &code, Qt::KeyboardModifiers mods) {
        // Reuses the editor's handler with the grid's current row and column as the cell.
        gSoru_KeyDownEdit(gSoru->row(), gSoru->col(), code, mods);
    });
    connect(gSoru, &CellGrid::changeEdit, this, [this] {
        // Nothing is stored before the first activation, while m_currentQuestion is still below 1.
        if (!stageEnded() && m_currentQuestion >= 1)
            saveAnswer();
    });
    connect(gSoru, &CellGrid::gotFocus, this, [this] {
        // Whenever the answer grid regains focus during the stage, its editor opens again, so
        // typing always lands in a cell.
        if (!stageEnded())
            gSoru->editCell();
    });
    connect(gTumSorular, &CellGrid::mouseDown, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { gTumSorular_MouseDown(); });
    showHandOverTaggedCells(gTumSorular);
    setFocusKeeper(gSoru);
    // While the competitor works a problem out without typing, the answer
    // caret stops blinking and stays shown, so the waiting paper wakes only
    // for its clock; the next key sets it blinking again.
    new CaretRest(this);
}

// ---------------------------------------------------------------- loading

void MentalCompetitionWindow::load()
{
    readSettings();
    generateQuestions();
    createMarkers();
    // Both grids are built with redraw off so that many cell changes paint once, when redraw is
    // switched back on.
    gTumSorular->setRedraw(false);
    buildOverview();
    gTumSorular->select(0, 0);
    gTumSorular->setRedraw(true);
    gSoru->setRedraw(false);
    buildAnswerGrid();
    gSoru->setRedraw(true);
}

void MentalCompetitionWindow::setupOverviewGrid(double fontSize)
{
    CellGrid *g = gTumSorular;
    // The overview never takes focus, so clicking a question block leaves the keyboard with the
    // answer grid.
    g->setFocusPolicy(Qt::NoFocus);
    g->setEditable(CellGrid::Editable::None);
    g->setBorderStyle(CellGrid::BorderStyle::None);
    g->setGridLines(CellGrid::GridLines::None);
    g->setGridLinesFixed(CellGrid::GridLines::None);
    g->setHighLight(CellGrid::HighLight::Never);
    g->setFocusRect(CellGrid::FocusRect::None);
    g->setScrollBars(CellGrid::ScrollBars::None);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setBackColor(palette::gridBlue);
    g->setBackColorBkg(palette::gridBlue);
    g->setSheetBorder(QColor());
    g->setForeColor(palette::darkText);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontSize(fontSize);
    g->setFontBold(true);
    g->setMousePointer(CellGrid::MousePointer::Arrow);
}

void MentalCompetitionWindow::setupAnswerGrid(double fontSize, bool border)
{
    CellGrid *g = gSoru;
    g->setFocusPolicy(Qt::StrongFocus);
    g->setEditable(CellGrid::Editable::KeyboardMouse);
    g->setBorderStyle(border ? CellGrid::BorderStyle::Single : CellGrid::BorderStyle::None);
    g->setGridLines(CellGrid::GridLines::None);
    g->setGridLinesFixed(CellGrid::GridLines::None);
    g->setHighLight(CellGrid::HighLight::Never);
    g->setFocusRect(CellGrid::FocusRect::None);
    g->setScrollBars(CellGrid::ScrollBars::None);
    g->setTabBehavior(CellGrid::TabBehavior::Cells);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setBackColor(palette::gridBlue);
    g->setBackColorBkg(palette::gridBlue);
    g->setSheetBorder(QColor());
    g->setForeColor(Qt::black);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontSize(fontSize);
    g->setFontBold(true);
    g->setMousePointer(CellGrid::MousePointer::Arrow);
}

// ---------------------------------------------------------------- layout

void MentalCompetitionWindow::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    // The clock tab is placed relative to a 300-pixel centred span. For example, a width of 1000
    // puts it at 350 + 140 = 490.
    drawClockTab(nearestInt((W - 300) / 2.0) + 140);
    // placeControls sizes pSoruAlt first, because placePanelContents takes gSoru's size from the
    // panel's.
    placeControls(W, H);
    pSoruAlt->setAutoRedraw(true);
    pSoruAlt->cls();
    pSoruAlt->refresh();
    pSoruAlt->setAutoRedraw(false);
    placePanelContents();
    finishLayout();
    drawControlFrame(*this, *gTumSorular);
    drawControlFrame(*this, *pSoruAlt);
}

void MentalCompetitionWindow::placePanelContents()
{
    // Leaves a 4-pixel margin inside the panel on every side.
    gSoru->moveTo(4, 4, pSoruAlt->width() - 8, pSoruAlt->height() - 8);
}

// ---------------------------------------------------------------- the stage

void MentalCompetitionWindow::onFirstActivate()
{
    // Must be set before markActiveQuestion, which returns early while the number is below 1.
    m_currentQuestion = 1;
    markActiveQuestion(false);
    startClock();
    gSoru->editCell();
}

void MentalCompetitionWindow::finishStage()
{
    // A repeated call after the stage has ended stores no second time and does not leave twice.
    if (stageEnded())
        return;
    // The open editor is committed first so that the last typed digits reach the document before
    // the time is stored.
    gSoru->commitEdit();
    storeStageTime(attr::usedTime, currentElapsed(), 0);
    leaveStage(ResultsScreen);
}

QDomElement MentalCompetitionWindow::currentQuestionElement() const
{
    return question(questionsElement(), m_currentQuestion);
}

void MentalCompetitionWindow::storeAnswer(const QString &cevap)
{
    if (stageEnded() || m_currentQuestion < 1)
        return;
    currentQuestionElement().setAttribute(attr::cevap, cevap);
}

void MentalCompetitionWindow::focusAnswerGrid()
{
    const QWidget *editor = gSoru->editorWidget();
    // Calling setFocus while the editor already has focus would take focus away from the editor,
    // so nothing is done in that case.
    if (gSoru->isHidden() || gSoru->hasFocus() || (editor && editor->hasFocus()))
        return;
    gSoru->setFocus();
}

bool MentalCompetitionWindow::allQuestionsAnswered() const
{
    const QDomElement paper = questionsElement();
    const QString none = unansweredValue();
    for (int q = 1; q <= QuestionCount; ++q)
        if (question(paper, q).attribute(attr::cevap) == none)
            return false;
    return true;
}

void MentalCompetitionWindow::moveToQuestion(int q)
{
    if (stageEnded() || m_currentQuestion < 1 || q < 1 || q > QuestionCount)
        return;
    // What was typed last is in its cell and stored already; the editor closes
    // so that nothing of it reaches the next question's cells.
    gSoru->commitEdit();
    // The old block is unmarked before the number changes, because markActiveQuestion works on
    // m_currentQuestion.
    markActiveQuestion(true);
    m_currentQuestion = q;
    markActiveQuestion(false);
}

void MentalCompetitionWindow::markActiveQuestion(bool unmark)
{
    const int H = blockHeight();
    if (H <= 0 || m_currentQuestion < 1)
        return;
    const int q = m_currentQuestion;
    // Blocks lie five to a row, each five columns wide and H rows high. For example, question 7
    // starts at row H, column 5, and its coloured cells are rows H+1..2H-1, columns 6..9.
    const int r0 = (q - 1) / 5 * H;
    const int c0 = (q - 1) % 5 * 5;
    CellGrid *g = gTumSorular;
    if (unmark) {
        g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, r0 + H - 1, c0 + 4, colors::highlight);
        g->setCell(CellGrid::CellForeColor, r0 + 1, c0 + 1, r0 + H - 1, c0 + 4, QVariant());
        // The mirror row is the second-to-last row of the block, columns c0+2..c0+3, and it gets
        // its own colour, separate from the rest of the block.
        g->setCell(CellGrid::CellBackColor, r0 + H - 2, c0 + 2, r0 + H - 2, c0 + 3, colors::mirrorRow);
    } else {
        g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, r0 + H - 1, c0 + 4, palette::activeBlock);
        g->setCell(CellGrid::CellForeColor, r0 + 1, c0 + 1, r0 + H - 1, c0 + 4, palette::nearBlack);
        g->setCell(CellGrid::CellBackColor, r0 + H - 2, c0 + 2, r0 + H - 2, c0 + 3, colors::mirrorRowActive);
        // Only marking shows a question. Unmarking just repaints the block it leaves.
        showQuestion();
    }
}

// ---------------------------------------------------------------- input

void MentalCompetitionWindow::gSoru_KeyDownEdit(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers)
{
    if (stageEnded() || !activated()) {
        keyCode = 0;
        return;
    }
    switch (keyCode) {
    case keys::Add:
        // The key is used up here: its "+" does not also reach the answer cell.
        keyCode = 0;
        // At question 10, Add does nothing, and at question 1, Subtract does nothing: neither one
        // wraps round.
        if (m_currentQuestion < QuestionCount)
            moveToQuestion(m_currentQuestion + 1);
        return;
    case keys::Subtract:
        keyCode = 0;
        if (m_currentQuestion > 1)
            moveToQuestion(m_currentQuestion - 1);
        return;
    case keys::Return: {
        keyCode = 0;
        gSoru->commitEdit();
        if (allQuestionsAnswered()) {
            // The window is checked again after the confirmation through a QPointer, which becomes
            // null if the window has been destroyed in the meantime.
            QPointer<MentalCompetitionWindow> self(this);
            confirmFinishStage();
            // A No leaves the stage running: the editor opens again where it was.
            if (self && !stageEnded())
                gSoru->editCell();
        } else {
            // Return wraps round: from question 10 it goes to question 1.
            moveToQuestion(m_currentQuestion == QuestionCount ? 1 : m_currentQuestion + 1);
        }
        return;
    }
    default:
        break;
    }
    // Every other key goes to the paper's own handling with the cell it was pressed in.
    paperKeyDown(row, col, keyCode, modifiers);
}

void MentalCompetitionWindow::gTumSorular_MouseDown()
{
    if (stageEnded() || !activated())
        return;
    const int r = gTumSorular->mouseRow();
    const int c = gTumSorular->mouseCol();
    if (r < 0 || c < 0)
        return;
    // Each overview cell of a question block is tagged with its question number as CellData, and
    // untagged cells are ignored. A tag that is not a number gives 0, which moveToQuestion
    // rejects.
    const QString tag = gTumSorular->cell(CellGrid::CellData, r, c).toString();
    if (tag.isEmpty())
        return;
    const int q = tag.toInt();
    if (q != m_currentQuestion)
        moveToQuestion(q);
}

} // namespace tav
