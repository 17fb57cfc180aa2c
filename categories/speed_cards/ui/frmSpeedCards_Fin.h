#pragma once
// The Speed Cards results window: scores the run while it loads, shows the
// score panel (score, memorization and recall time, correct answers) above a
// review of all 52 positions (the dealt card, and a tick, the answered card or
// " - "), and FINISH returns to the settings screen.

#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "kit/StageWindow.h"

namespace tav {

class frmSpeedCards_Fin : public StageWindow {
    Q_OBJECT
public:
    frmSpeedCards_Fin(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    const speedcards::Score &score() const { return m_score; }
    int symbolSystem() const { return m_symbolSystem; }

private:
    CellGrid *gScore = nullptr;    // the score panel
    CellGrid *gSonuclar = nullptr; // the review of the 52 positions

    void computeScore();
    void fillScorePanel();
    void fillReview();

    speedcards::Score m_score;
    int m_symbolSystem = 1;
    QString m_btnFinishCaption;
};

} // namespace tav
