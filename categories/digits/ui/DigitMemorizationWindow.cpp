/*
 * Runs the memorization stage of a digit category. load writes a new matrix into the question
 * document, builds the read-only grid from it, and sets the clock and the notice shown after an
 * early finish. The active group moves by keys, whether they reach gSoru or the window, and by
 * clicks on group cells, each through moveToGroup. m_maxGroupReached grows only through nextGroup
 * and bounds which groups a click may pick. onFirstActivate starts at group 1 with the clock, and
 * onFinishedEarly swaps the grid for the notice.
 */
#include "categories/digits/ui/DigitMemorizationWindow.h"

#include "categories/digits/ui/DigitGrid.h"
#include "core/AppState.h"
#include "kit/AttentionNotice.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>
#include <QPointer>

namespace tav::digits {

DigitMemorizationWindow::DigitMemorizationWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec)
    : DigitStageWindow(host, parent, spec, StageKind::Memorization, QStringLiteral("StageCaption1"))
{
    gSoru = new CellGrid(this);
    gSoru->setObjectName(QStringLiteral("gSoru"));
    setMatrixGrid(gSoru);
    gAciklama = new CellGrid(this);
    gAciklama->setObjectName(QStringLiteral("gAciklama"));
    gAciklama->setFocusPolicy(Qt::NoFocus);
    gAciklama->hide();
    createBackButton();
    createFinishButton();
    createStartRecallButton();

    // The key code arrives by reference, so gridKeyDown can zero it and keep the key from the
    // grid.
    connect(gSoru, &CellGrid::keyDown, this, [this](int &keyCode, Qt::KeyboardModifiers) { gridKeyDown(keyCode); });
    connect(gSoru, &CellGrid::mouseDown, this, [this] { gridMouseDown(); });
    connect(gSoru, &CellGrid::afterRowColChange, this, [this] { cursorRule(); });
    // Every scroll goes through pageSnap so the view keeps starting on page rows.
    connect(gSoru, &CellGrid::afterScroll, this,
            [this](int oldTop, int, int newTop, int) { pageSnap(gSoru, oldTop, newTop); });
    setFocusKeeper(gSoru);
}

// ---------------------------------------------------------------- load

void DigitMemorizationWindow::load()
{
    QDomElement q = questionsElement();
    // The questions must be generated before buildMatrix, which reads their soru digits into the
    // grid.
    generateQuestions(spec(), q);
    buildMatrix(GridKind::Memorization, q);
    setTimerShown(settings().timerShown);
    setTimeLimit(settings().memorizationLimit());
    buildNotice();
}

void DigitMemorizationWindow::buildNotice()
{
    m_noticeHeight = buildAttentionNotice(gAciklama);
    // This notice sits on the window without a border of its own, under the
    // arrow pointer.
    gAciklama->setBorderStyle(CellGrid::BorderStyle::None);
    gAciklama->setMousePointer(CellGrid::MousePointer::Arrow);
}

// ---------------------------------------------------------------- layout

void DigitMemorizationWindow::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    // The clock tab's x centres on the window plus 100; for example, W = 1300 puts it at 600.
    drawClockTab(nearestInt((W - 300) / 2.0 + 100), 162);

    layoutMatrixTable(W, H);
    // The buttons line up with the table as it was placed.
    const QRect t = gSoru->geometry();
    btnFinish()->setGeometry(t.x() + t.width() - 140, t.y() - 60, 140, 50);
    btnBack()->setGeometry(170, t.y() - 60, 140, 50);

    // For example, H = 900 with a 300-pixel notice gives top = round(440 / 2) + 30 = 250, and the
    // start-recall button goes 50 below the notice at 600.
    const int noticeTop = nearestInt((H - (m_noticeHeight + 160)) / 2.0) + 30;
    gAciklama->moveTo((W - 700) / 2.0, noticeTop, 700, m_noticeHeight);
    btnCevabaGec()->setGeometry(nearestInt((W - 500) / 2.0), gAciklama->y() + gAciklama->height() + 50, 500, 50);

    finishLayout();
    // After an early finish the notice is the framed control.
    drawControlFrame(*this, finishedEarly() ? *gAciklama : *gSoru);
}

// ---------------------------------------------------------------- stage

void DigitMemorizationWindow::onFirstActivate()
{
    setCurrentGroup(1);
    m_maxGroupReached = 1;
    markActiveGroup();
    startClock();
}

void DigitMemorizationWindow::nextGroup()
{
    // Past the last group, before activation or after the stage ends, the step does nothing.
    if (stageEnded() || !activated() || !groups().group(currentGroup() + 1))
        return;
    moveToGroup(currentGroup() + 1);
    // Only forward steps raise the furthest group reached, so a click can return to any group
    // already seen but cannot skip ahead.
    if (currentGroup() > m_maxGroupReached)
        m_maxGroupReached = currentGroup();
}

void DigitMemorizationWindow::previousGroup()
{
    if (stageEnded() || !activated() || currentGroup() <= 1)
        return;
    moveToGroup(currentGroup() - 1);
}

void DigitMemorizationWindow::gridKeyDown(int &keyCode)
{
    switch (keyCode) {
    case keys::Left: {
        const int r = gSoru->row(), c = gSoru->col();
        // If previousGroup did nothing, the cursor stays put and the grid handles Left as usual.
        previousGroup();
        // The grid receives Left as well. When the marking moved its cursor,
        // the grid leaves the key to this handler: move on from there.
        if (gSoru->row() != r || gSoru->col() != c) {
            // Hidden columns are skipped; when no visible column lies to the left, the cursor does
            // not move.
            int left = gSoru->col() - 1;
            while (left >= 0 && gSoru->colHidden(left))
                --left;
            if (left >= 0) {
                // setCol can run signal handlers such as cursorRule; the QPointer checks that the
                // grid still exists before showCell.
                QPointer<CellGrid> grid(gSoru);
                gSoru->setCol(left);
                if (grid)
                    gSoru->showCell(gSoru->row(), gSoru->col());
            }
        }
        break;
    }
    case keys::Right:
    case keys::Return:
        nextGroup();
        keyCode = 0; // never to the grid, whether or not there was a next group
        break;
    default:
        break;
    }
}

void DigitMemorizationWindow::keyPressEvent(QKeyEvent *e)
{
    // Keys that reach the window itself (the grid does not have the focus).
    if (!stageEnded() && !finishedEarly()) {
        switch (keyCodeOf(e)) {
        case keys::Left:
            previousGroup();
            return;
        case keys::Right:
        case keys::Return:
            nextGroup();
            return;
        default:
            break;
        }
    }
    DigitStageWindow::keyPressEvent(e);
}

void DigitMemorizationWindow::gridMouseDown()
{
    if (stageEnded() || !activated())
        return;
    // The press has made the pressed cell the cursor cell.
    bool ok = false;
    // Untagged cells give ok false, so the click changes nothing; with 4 groups reached, for
    // example, a click on group 6 is ignored.
    const int v = gSoru->cell(CellGrid::CellData, gSoru->row(), gSoru->col()).toInt(&ok);
    if (ok && v >= 1 && v <= m_maxGroupReached)
        moveToGroup(v);
}

void DigitMemorizationWindow::cursorRule()
{
    // This keeps the cursor off the header row and off columns 0 to 2, which buildMatrixGrid uses
    // for the page number and the labels.
    if (gSoru->row() < 1)
        gSoru->setRow(1);
    if (gSoru->col() < 3)
        gSoru->setCol(3);
}

void DigitMemorizationWindow::onFinishedEarly()
{
    // The grid's frame is erased before the notice is framed. Focus then goes to the window, whose
    // keyPressEvent passes keys straight to the base class once the stage is finished early.
    gSoru->hide();
    eraseControlFrame(*this, *gSoru);
    gAciklama->show();
    drawControlFrame(*this, *gAciklama);
    setFocus();
}

} // namespace tav::digits
