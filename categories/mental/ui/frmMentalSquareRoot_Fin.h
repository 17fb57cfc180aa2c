#pragma once
// The Mental Square Roots results window: the score and the used time, and a
// table of the ten questions: the radicand under its root sign, the correct
// root, the answer as typed ("_" for each empty cell), the digits credited and
// the points.

#include "categories/mental/ui/MentalResultsWindow.h"

namespace tav {

class frmMentalSquareRoot_Fin : public MentalResultsWindow {
    Q_OBJECT
public:
    frmMentalSquareRoot_Fin(StageHost *host, QWidget *parent);

protected:
    mental::PaperResult computeScore() override;
    void fillReview() override;
    void placeControls(int W, int H) override;
};

} // namespace tav
