#pragma once
// The Names and Faces recall window: the run's faces again, ten to a page in
// their recall order, each with a first-name and a surname cell to type into.
// The cursor and the one-cell editor only ever stand on these answer cells;
// the arrow keys, Tab and Enter walk them in a fixed pattern within the page;
// every change of the typed text is stored at once in the question document.
// Thirty minutes on the clock, always shown; FINISH (or the end of the time)
// stores the recall time and opens the results.

#include "categories/names_faces/ui/NamesFacesWindow.h"

#include <optional>

namespace tav {

class CellGrid;

namespace namesfaces {
struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell &) const = default;
};
// Where a navigation key takes the cursor from an answer cell (row, col) of
// the recall grid: Left, Right, Up, Down, and Tab (Enter moves as Tab).
// Nothing when the key makes no move from there.
std::optional<GridCell> answerCellMove(int keyCode, int row, int col);
} // namespace namesfaces

class frmNamesFaces_Rec : public NamesFacesWindow {
    Q_OBJECT
public:
    frmNamesFaces_Rec(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    int gridWidthPx() const { return m_gridWidthPx; }
    int gridHeightPx() const { return m_gridHeightPx; }

    CellGrid *gSoru = nullptr; // the face page with the answer cells

protected:
    void showPage() override;
    void paintFace(int face, bool active) override;
    void finishStage() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The grid's events.
    void beforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool &cancel);
    void beforeEdit(int row, int col, bool &cancel);
    void afterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void keyDown(int &keyCode, Qt::KeyboardModifiers modifiers);
    void keyDownEdit(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers);
    void keyPress(int &keyAscii);
    void changeEdit();
    void mouseDown();

    // Page Down / Page Up, whoever has the keyboard; true when it was one.
    bool pageKey(int keyCode);
    // Moves the cursor by a navigation key; true when it moved.
    bool navigate(int keyCode);
    // Opens the editor on the cursor cell with the caret after the text and
    // nothing selected, so the next key adds to what is there.
    void openEditorAtEnd();

    int m_gridWidthPx = 0;
    int m_gridHeightPx = 0;
};

} // namespace tav
