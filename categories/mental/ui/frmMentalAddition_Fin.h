#pragma once
// The Mental Additions results window: the score and the used time, and a
// review of the ten sums: the numbers, the correct sum, and the answer given
// (a tick for a right one, the digits in red for a wrong one).

#include "categories/mental/ui/MentalResultsWindow.h"

namespace tav {

class frmMentalAddition_Fin : public MentalResultsWindow {
    Q_OBJECT
public:
    frmMentalAddition_Fin(StageHost *host, QWidget *parent);

protected:
    mental::PaperResult computeScore() override;
    void fillReview() override;
    void placeControls(int W, int H) override;
    bool tallScorePanel() const override { return false; }
};

} // namespace tav
