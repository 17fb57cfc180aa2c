/*
 * Runs the recall stage on the same face grid, but the pages show faces in recall-position order
 * and the name cells are editable answers. The grid's events keep the cursor and the editor on
 * answer cells, open the editor with the caret after the text, and highlight the face under the
 * cursor; answerCellMove decides where arrows, Tab and Return go. changeEdit writes every change
 * into the face's element, found through the question number tagged on its block. finishStage
 * closes the editor, stores the recall time and moves on to the results screen.
 */
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/Palette.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tav {

using namespace namesfaces;

namespace namesfaces {

// Answer cells lie in rows 3 and 5 (top faces) and 10 and 12 (bottom faces), in columns 2 to 18
// every 4. Left and Right step one face and wrap only between the two rows of faces. Up and Down
// walk the four rows. Tab and Return go from a first name to its surname, then to the next face's
// first name: Tab at (5, 6) goes to (3, 10), and at (12, 18) back to (3, 2).
std::optional<GridCell> answerCellMove(int keyCode, int row, int col)
{
    switch (keyCode) {
    case keys::Left:
        if (col > 2)
            return GridCell{row, col - 4};
        if (row == 10 || row == 12)
            return GridCell{3, 18};
        // nullopt means no move: the caller leaves the key to the grid.
        return std::nullopt;
    case keys::Right:
        if (col < 18)
            return GridCell{row, col + 4};
        if (row == 3 || row == 5)
            return GridCell{10, 2};
        return std::nullopt;
    case keys::Up:
        if (row == 5)
            return GridCell{3, col};
        if (row == 10)
            return GridCell{5, col};
        if (row == 12)
            return GridCell{10, col};
        return std::nullopt;
    case keys::Down:
        if (row == 3)
            return GridCell{5, col};
        if (row == 5)
            return GridCell{10, col};
        if (row == 10)
            return GridCell{12, col};
        return std::nullopt;
    case keys::Tab:
    case keys::Return:
        if (row == 3 || row == 10)
            return GridCell{row + 2, col};
        if (row == 5)
            return col < 18 ? GridCell{3, col + 4} : GridCell{10, 2};
        if (row == 12)
            return col < 18 ? GridCell{10, col + 4} : GridCell{3, 2};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace namesfaces

frmNamesFaces_Rec::frmNamesFaces_Rec(StageHost *host, QWidget *parent)
    : NamesFacesWindow(host, parent, StageKind::Recall, QStringLiteral("StageCaption2"))
{
    CellGrid *g = gSoru = new CellGrid(this);
    g->setObjectName(QStringLiteral("gSoru"));
    g->setBackColor(palette::reviewCell);
    g->setForeColor(palette::darkText);
    g->setGridLines(CellGrid::GridLines::None);
    g->setGridLinesFixed(CellGrid::GridLines::None);
    g->setScrollBars(CellGrid::ScrollBars::Both);
    g->setBorderStyle(CellGrid::BorderStyle::None);
    // The grid edits by keyboard and mouse, and Tab moves between cells; the events connected
    // below confine both to the answer cells.
    g->setEditable(CellGrid::Editable::KeyboardMouse);
    g->setTabBehavior(CellGrid::TabBehavior::Cells);
    g->setFocusRect(CellGrid::FocusRect::Solid);
    g->setHighLight(CellGrid::HighLight::Always);
    g->setBackColorSel(Qt::black);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontBold(true);
    connect(g, &CellGrid::beforeRowColChange, this, &frmNamesFaces_Rec::beforeRowColChange);
    connect(g, &CellGrid::beforeEdit, this, &frmNamesFaces_Rec::beforeEdit);
    connect(g, &CellGrid::afterRowColChange, this, &frmNamesFaces_Rec::afterRowColChange);
    connect(g, &CellGrid::keyDown, this, &frmNamesFaces_Rec::keyDown);
    connect(g, &CellGrid::keyDownEdit, this, &frmNamesFaces_Rec::keyDownEdit);
    connect(g, &CellGrid::keyPress, this, &frmNamesFaces_Rec::keyPress);
    connect(g, &CellGrid::changeEdit, this, &frmNamesFaces_Rec::changeEdit);
    connect(g, &CellGrid::mouseDown, this, &frmNamesFaces_Rec::mouseDown);
    showHandOverTaggedCells(g);

    createBackButton();
    createFinishButton();
    // Whatever else gets the focus hands it to the grid: keys always reach it.
    setFocusKeeper(g);
}

void frmNamesFaces_Rec::load()
{
    setCurrentPage(1);
    setTimeLimit(RecallLimit);
    // No questions are generated here; the pages read the existing questions element.
    buildFaceGrid(gSoru, largeLayout());
    m_gridWidthPx = gridPixelWidth(gSoru);
    m_gridHeightPx = gridPixelHeight(gSoru);
    showPage();
}

void frmNamesFaces_Rec::drawStageScreen()
{
    layoutFacePage(gSoru, m_gridWidthPx, m_gridHeightPx);
    finishLayout();
    drawControlFrame(*this, *gSoru);
}

void frmNamesFaces_Rec::showPage()
{
    CellGrid *g = gSoru;
    // The open editor's text is already stored; it closes before the cells
    // are rewritten and opens again on the new page's first answer cell, so
    // no text typed for one face can land in another face's answer.
    if (g->isEditing())
        g->commitEdit();
    const QDomElement q = questionsElement();
    // Page 2 asks for recall positions 11 to 20; the list is indexed by face number minus one.
    const QList<QDomElement> faces = facesAtRecallPositions(q, (currentPage() - 1) * FacesPerPage + 1, FacesPerPage);
    rewritePage(g, [&](int face) {
        const QDomElement &e = faces.at(face - 1);
        const int r = photoRow(face);
        const int c = photoCol(face);
        g->setTextMatrix(r + 1, c, e.attribute(attr::cevapname));
        g->setTextMatrix(r + 3, c, e.attribute(attr::cevapsurname));
        g->setCell(CellGrid::CellPicture, r, c, facePicture(e));
        // The tag is the face's question number: the answer cells store into it.
        const QString n = e.isNull() ? QString() : e.tagName().mid(items::Soru.size());
        // A null element gives an empty tag, which mouseDown, afterRowColChange and changeEdit all
        // skip.
        g->setCell(CellGrid::CellData, r - 1, c - 1, r + 4, c + 1, n);
    });
    // This is face 1's first answer cell. A move there fires afterRowColChange, which highlights
    // the face and opens the editor.
    g->select(3, 2);
    // The cursor may have stood on (3, 2) already: no arrival then, so the
    // editor is opened here.
    if (activated() && !stageEnded() && !g->isEditing())
        openEditorAtEnd();
}

void frmNamesFaces_Rec::paintFace(int face, bool active)
{
    paintFaceBlock(gSoru, face, active);
}

void frmNamesFaces_Rec::finishStage()
{
    // Once the stage has ended a further call does nothing, so the time is stored only once.
    if (stageEnded())
        return;
    // The answers are stored at every keystroke; the editor only closes.
    if (gSoru->isEditing())
        gSoru->commitEdit();
    storeStageTime(attr::recTime, currentElapsed(), 0);
    leaveStage(ResultsScreen);
}

void frmNamesFaces_Rec::keyPressEvent(QKeyEvent *e)
{
    // Page Down and Page Up also turn pages when the keys reach the window instead of the grid.
    if (!stageEnded() && pageKey(keyCodeOf(e)))
        return;
    NamesFacesWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- the grid's events

void frmNamesFaces_Rec::beforeRowColChange(int, int, int newRow, int newCol, bool &cancel)
{
    // Before activation the checks are skipped, so the selections made while the page is set up
    // are not cancelled.
    if (!activated())
        return;
    if (!isAnswerRow(newRow) || !isAnswerCol(newCol))
        cancel = true;
}

void frmNamesFaces_Rec::beforeEdit(int row, int col, bool &cancel)
{
    if (!activated())
        return;
    if (!isAnswerRow(row) || !isAnswerCol(col))
        cancel = true;
}

void frmNamesFaces_Rec::afterRowColChange(int, int, int newRow, int newCol)
{
    if (!activated() || stageEnded())
        return;
    // A tagged cell highlights its face; the editor opens on the new cell either way, with the
    // caret at the end.
    if (!gSoru->cell(CellGrid::CellData, newRow, newCol).toString().isEmpty())
        setActiveFace(facePositionOf(newRow, newCol));
    openEditorAtEnd();
}

void frmNamesFaces_Rec::openEditorAtEnd()
{
    // When editCell reports no open editor, the caret is left alone.
    if (!gSoru->editCell())
        return;
    gSoru->setEditSelStart(int(gSoru->editText().size()));
}

bool frmNamesFaces_Rec::pageKey(int keyCode)
{
    if (keyCode == keys::PageDown)
        nextPage();
    else if (keyCode == keys::PageUp)
        previousPage();
    else
        return false;
    return true;
}

bool frmNamesFaces_Rec::navigate(int keyCode)
{
    const auto to = answerCellMove(keyCode, gSoru->row(), gSoru->col());
    if (!to)
        return false;
    gSoru->select(to->row, to->col);
    return true;
}

void frmNamesFaces_Rec::keyDown(int &keyCode, Qt::KeyboardModifiers)
{
    if (stageEnded())
        return;
    // A page key turns the page and does nothing else; a key that moved the
    // cursor has been used up.
    if (pageKey(keyCode)) {
        // Setting the code to 0 keeps the grid from handling the key as well.
        keyCode = 0;
        return;
    }
    switch (keyCode) {
    case keys::Left:
    case keys::Right:
    case keys::Up:
    case keys::Down:
    case keys::Tab:
        // When answerCellMove has no target, the key is left for the grid. Return is not in this
        // list, so with no editor open it goes to the grid.
        if (navigate(keyCode))
            keyCode = 0;
        break;
    default:
        break;
    }
}

void frmNamesFaces_Rec::keyDownEdit(int, int, int &keyCode, Qt::KeyboardModifiers)
{
    if (stageEnded())
        return;
    if (pageKey(keyCode)) {
        keyCode = 0;
        return;
    }
    bool moved = false;
    switch (keyCode) {
    case keys::Left:
        // Only from before the first character; else the caret moves.
        if (gSoru->editSelStart() == 0)
            moved = navigate(keyCode);
        break;
    case keys::Right:
        // Right leaves the cell only when the caret is after the last character.
        if (gSoru->editSelStart() == gSoru->editText().size())
            moved = navigate(keyCode);
        break;
    case keys::Up:
    case keys::Down:
        moved = navigate(keyCode);
        break;
    case keys::Return:
    case keys::Tab:
        // Return moves as Tab does: from first name to surname, then on to the next face.
        moved = navigate(keys::Tab);
        break;
    default:
        break;
    }
    if (moved)
        keyCode = 0;
}

void frmNamesFaces_Rec::keyPress(int &keyAscii)
{
    // A character typed while no editor is open opens it with the caret after
    // the text: the answer there grows, it is not replaced.
    if (!activated() || stageEnded() || gSoru->isEditing())
        return;
    // Printable characters (32 and up) and Backspace (8) open the editor; other control characters
    // do not.
    if (keyAscii >= 32 || keyAscii == 8)
        openEditorAtEnd();
}

void frmNamesFaces_Rec::changeEdit()
{
    if (stageEnded())
        return;
    // While editing, the editor's cell is the one that changed; otherwise it is the cursor's cell.
    const int r = gSoru->isEditing() ? gSoru->editRow() : gSoru->row();
    const int c = gSoru->isEditing() ? gSoru->editCol() : gSoru->col();
    if (!isAnswerRow(r) || !isAnswerCol(c))
        return;
    bool ok = false;
    // The block's tag is the question number. A tag that is not a number, or a number with no
    // element, stores nothing.
    const int n = gSoru->cell(CellGrid::CellData, r, c).toString().toInt(&ok);
    QDomElement e = ok ? faceElement(questionsElement(), n) : QDomElement();
    if (e.isNull())
        return;
    // The whole cell text replaces the stored answer at each change.
    e.setAttribute(isFirstNameRow(r) ? attr::cevapname : attr::cevapsurname,
                   gSoru->textMatrix(r, c));
}

void frmNamesFaces_Rec::mouseDown()
{
    if (stageEnded())
        return;
    const int r = gSoru->mouseRow();
    const int c = gSoru->mouseCol();
    if (r < 0 || c < 0)
        return;
    // The cursor cannot move onto a photo or rim cell, so this is how a press there marks its
    // face.
    if (!gSoru->cell(CellGrid::CellData, r, c).toString().isEmpty())
        setActiveFace(facePositionOf(r, c));
}

} // namespace tav
