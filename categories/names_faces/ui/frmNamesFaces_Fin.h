#pragma once
// The Names and Faces results window: scores the run once while it loads,
// shows the score and both stage times in the score panel, and reviews the
// faces in the order they were memorized, ten to a page: each photo with the
// correct first name and surname and, beside them, what was typed, on pale
// pink when nothing was typed, green when right and red when wrong. The
// arrows, Page Down / Page Up, Left / Right and clicks move through it; FINISH
// returns to the settings screen.

#include "categories/names_faces/ui/NamesFacesWindow.h"

namespace tav {

class CellGrid;

namespace namesfaces {
// The results grid: 31 x 15 cells, ten blocks of 6 x 5 cells. Face f's
// photo cell (merged with the two to its right) and its first-name row.
inline constexpr int resultPhotoRow(int face) { return (face - 1) / 5 * 7 + 2; }
inline constexpr int resultPhotoCol(int face) { return (face - 1) % 5 * 6 + 2; }
// The colour of a stored answer with its verdict ("1" right).
QColor verdictColor(const QString &answer, const QString &verdict);
} // namespace namesfaces

class frmNamesFaces_Fin : public NamesFacesWindow {
    Q_OBJECT
public:
    frmNamesFaces_Fin(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    int score() const { return m_score; }
    int gridWidthPx() const { return m_gridWidthPx; }
    int gridHeightPx() const { return m_gridHeightPx; }

protected:
    void showPage() override;
    void paintFace(int face, bool active) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    CellGrid *gScore = nullptr; // score and times
    CellGrid *gSoru = nullptr;  // the review page

    void buildResultsGrid(bool wide);
    void fillScorePanel();
    void gridMouseDown();

    int m_score = 0;
    int m_gridWidthPx = 0;
    int m_gridHeightPx = 0;
};

} // namespace tav
