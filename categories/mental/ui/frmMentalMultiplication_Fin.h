#pragma once
// The Mental Multiplications results window: the score and the used time, and
// a review of the ten products: the factors, the correct product, and the
// answer given (a tick for a right one, the digits in red for a wrong one).

#include "categories/mental/ui/MentalResultsWindow.h"

namespace tav {

class frmMentalMultiplication_Fin : public MentalResultsWindow {
    Q_OBJECT
public:
    frmMentalMultiplication_Fin(StageHost *host, QWidget *parent);

protected:
    mental::PaperResult computeScore() override;
    void fillReview() override;
    void placeControls(int W, int H) override;
};

} // namespace tav
