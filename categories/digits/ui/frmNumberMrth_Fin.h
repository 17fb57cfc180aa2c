#pragma once
// The results window of Numbers Marathon.

#include "categories/digits/ui/DigitResultsWindow.h"

namespace tav {

class frmNumberMrth_Fin : public digits::DigitResultsWindow {
    Q_OBJECT
public:
    frmNumberMrth_Fin(StageHost *host, QWidget *parent) : digits::DigitResultsWindow(host, parent, digits::numbersMarathonSpec) {}
};

} // namespace tav
