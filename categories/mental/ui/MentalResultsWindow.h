#pragma once
// The results window shared by the three mental calculation papers: it scores
// the run while it loads (before anything is drawn), shows the score panel
// gScore (the score in large red figures under "SCORE", the used time beside
// it) and the paper's review table gTumSorular, and FINISH returns to the
// settings screen. Each paper gives its scoring, its review table and its
// layout; the frame, the captions, the panel and the control frames are here.

#include "categories/mental/model/AdditionModel.h"
#include "kit/StageWindow.h"

namespace tav {

class CellGrid;

class MentalResultsWindow : public StageWindow {
    Q_OBJECT
public:
    MentalResultsWindow(StageHost *host, QWidget *parent, int category);

    void load() final;
    void drawStageScreen() final;

    const mental::PaperResult &result() const { return m_result; }
    int reviewGridWidth() const { return m_reviewGridWidth; }

protected:
    CellGrid *gScore = nullptr;      // the score panel
    CellGrid *gTumSorular = nullptr; // the review of the ten questions

    // Scores the paper's element (rewriting the answers as scoring cleans
    // them) and returns the result.
    virtual mental::PaperResult computeScore() = 0;
    // Sizes and fills gTumSorular.
    virtual void fillReview() = 0;
    // Places gScore, gTumSorular and FINISH for a window of W x H.
    virtual void placeControls(int W, int H) = 0;
    // The score panel: 50-pixel rows and a 32-point score, or 70 and 36.
    virtual bool tallScorePanel() const { return true; }

    // Sets up the review table with the papers' common settings.
    void setupReviewGrid(double fontSize, const QColor &foreColor);
    // The double frame of a review block: a light line outside, a grey one
    // inside, drawn on the block's cells and its neighbours'.
    void frameBlock(int r1, int c1, int r2, int c2);

    mental::PaperResult m_result;
    int m_reviewGridWidth = 0;
    int m_reviewGridHeight = 0;

private:
    void fillScorePanel();
};

} // namespace tav
