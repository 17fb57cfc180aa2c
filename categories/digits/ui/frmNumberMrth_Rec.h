#pragma once
// The recall window of Numbers Marathon.

#include "categories/digits/ui/DigitRecallWindow.h"

namespace tav {

class frmNumberMrth_Rec : public digits::DigitRecallWindow {
    Q_OBJECT
public:
    frmNumberMrth_Rec(StageHost *host, QWidget *parent) : digits::DigitRecallWindow(host, parent, digits::numbersMarathonSpec) {}
};

} // namespace tav
