#pragma once
// The results window of a digit category: scores the run while it loads,
// shows the score panel (score, memorization and recall times) and the whole
// matrix in gSonuclar, every cell with the question digit over the recalled
// one on the colour of its verdict and every row's points beside it. The
// cursor walks the read-only grid group by group with the other screens'
// cursor rules; FINISH returns to the settings screen.

#include "categories/digits/model/DigitScoring.h"
#include "categories/digits/ui/DigitStageWindow.h"

class QLabel;

namespace tav::digits {

class DigitResultsWindow : public DigitStageWindow {
    Q_OBJECT
public:
    DigitResultsWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec);

    void load() override;
    void drawStageScreen() override;

    const ScoreResult &score() const { return m_score; }
    int totalPoints() const { return m_score.totalPoints; }

protected:
    void onFirstActivate() override;

private:
    CellGrid *gSonuclar = nullptr; // the review of the matrix
    CellGrid *gScore = nullptr;    // the score panel
    QLabel *lbAciklama = nullptr;  // how to read a cell

    void fillScorePanel();

    ScoreResult m_score;
};

} // namespace tav::digits
