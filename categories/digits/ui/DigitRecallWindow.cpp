/*
 * Runs the recall stage of a digit category: an empty answer grid is built, keystrokes are
 * filtered to the category's digits, the cursor moves on after each entry, and finishing writes
 * every answer cell back into the question document. The constructor wires the grid's edit, cursor
 * and scroll signals to these handlers. load builds the matrix and sets the time limit, and
 * onFirstActivate marks group 1 and starts the clock. finishStage commits the open edit, stores
 * the elapsed time and leaves for the results screen.
 */
#include "categories/digits/ui/DigitRecallWindow.h"

#include "categories/digits/ui/DigitGrid.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/StageClock.h"
#include "platform/Rounding.h"

#include <QLineEdit>
#include <QPointer>

namespace tav::digits {

DigitRecallWindow::DigitRecallWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec)
    : DigitStageWindow(host, parent, spec, StageKind::Recall, QStringLiteral("StageCaption2"))
{
    gCevap = new CellGrid(this);
    gCevap->setObjectName(QStringLiteral("gCevap"));
    setMatrixGrid(gCevap);
    createFinishButton();

    // Each edit is capped at one character, so a cell can hold only a single digit.
    connect(gCevap, &CellGrid::beforeEdit, this, [this](int, int, bool &) { gCevap->setEditMaxLength(1); });
    connect(gCevap, &CellGrid::keyPressEdit, this, [this](int, int, int &keyAscii) { keyPressEdit(keyAscii); });
    connect(gCevap, &CellGrid::changeEdit, this, [this] { changeEdit(); });
    // Each cursor move goes through the shared cursor rules, so the cursor skips page rows and
    // label columns and the highlighted group follows it.
    connect(gCevap, &CellGrid::afterRowColChange, this,
            [this](int oldRow, int, int newRow, int newCol) { applyCursorRules(oldRow, newRow, newCol); });
    connect(gCevap, &CellGrid::afterScroll, this,
            [this](int oldTop, int, int newTop, int) { pageSnap(gCevap, oldTop, newTop); });
    setFocusKeeper(gCevap);
}

void DigitRecallWindow::load()
{
    buildMatrix(GridKind::Recall, QDomElement());
    setTimeLimit(settings().recallLimit());
}

void DigitRecallWindow::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    // The clock tab is centred on a 350-pixel span and shifted 100 pixels right; for a window 1024
    // wide, (1024 - 350) / 2 + 100 = 437.
    drawClockTab(nearestInt((W - 350) / 2.0 + 100), 212);
    layoutMatrixTable(W, H);
    const QRect t = gCevap->geometry();
    // FINISH is right-aligned with the table and stands 60 pixels above its top edge.
    btnFinish()->setGeometry(t.x() + t.width() - 140, t.y() - 60, 140, 50);
    finishLayout();
    drawControlFrame(*this, *gCevap);
}

QString DigitRecallWindow::clockText(double elapsed) const
{
    return formatHourClockText(elapsed);
}

QString DigitRecallWindow::limitText() const
{
    return formatHourClockText(timeLimit());
}

void DigitRecallWindow::onFirstActivate()
{
    setCurrentGroup(1);
    markActiveGroup();
    startClock();
}

// ---------------------------------------------------------------- answer entry

void DigitRecallWindow::keyPressEdit(int &keyAscii)
{
    // Accepts '0' up to one below the base, so a base of 2 accepts only '0' and '1'.
    const bool digit = keyAscii >= '0' && keyAscii < '0' + spec().digitBase;
    // Backspace (8) and Enter (13) pass through. Setting keyAscii to 0 swallows any other key.
    if (!digit && keyAscii != 8 && keyAscii != 13) {
        keyAscii = 0;
        return;
    }
    // Typing a cell's digit over itself changes no text, yet it is an entry:
    // the cursor moves on as for any other digit.
    const QLineEdit *editor = gCevap->editorWidget();
    // This case applies only when the whole text is selected and equals the key. A different digit
    // changes the text and advances through changeEdit instead.
    if (digit && gCevap->isEditing() && editor && editor->hasSelectedText()
        && editor->selectedText() == editor->text() && editor->text() == QString(QChar(keyAscii)))
        advanceAnswerCursor();
}

void DigitRecallWindow::changeEdit()
{
    // A change that empties the cell, such as a Backspace, leaves the cursor where it is.
    if (!gCevap->editText().isEmpty())
        advanceAnswerCursor();
}

void DigitRecallWindow::advanceAnswerCursor()
{
    // Before the first activation and after the end, typing never moves the cursor.
    if (stageEnded() || !activated())
        return;
    const auto next = advanceTarget(groups(), geometry(), gCevap->row(), gCevap->col(), currentGroup());
    // When advanceTarget finds no next cell, the cursor stays where it is.
    if (next)
        gCevap->select(next->row, next->col);
}

// ---------------------------------------------------------------- the end

void DigitRecallWindow::finishStage()
{
    // Both the time-up and FINISH lead here, so a second call does nothing.
    if (stageEnded())
        return;
    // A digit still in the open editor is an answer.
    gCevap->commitEdit();
    // The recall time counts from its first second.
    storeStageTime(attr::recTime, currentElapsed(), 1);
    QDomElement q = questionsElement();

    const DigitGridGeometry &g = geometry();
    const std::vector<QDomElement> rows = numberedChildren(q, items::Satir, g.digitRows);
    // Fixed rows and page rows carry no answers, so only digit rows are written.
    for (int r = g.fixedRows; r < g.rows; ++r) {
        if (g.isPageRow(r))
            continue;
        // digitRowOf gives a 1-based digit row, hence the -1 index into the numbered children.
        const auto cells = numberedChildren(rows[std::size_t(g.digitRowOf(r) - 1)], items::Soru, g.digitsPerRow);
        for (int c = 1; c <= g.digitsPerRow; ++c) {
            QDomElement cell = cells[std::size_t(c - 1)];
            // gridColOf maps digit c to its grid column past the label columns. An empty cell
            // stores an empty answer.
            cell.setAttribute(attr::cevap, gCevap->textMatrix(r, g.gridColOf(c)));
        }
    }
    leaveStage(ResultsScreen);
}

} // namespace tav::digits
