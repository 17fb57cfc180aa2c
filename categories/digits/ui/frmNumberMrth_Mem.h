#pragma once
// The memorization window of Numbers Marathon.

#include "categories/digits/ui/DigitMemorizationWindow.h"

namespace tav {

class frmNumberMrth_Mem : public digits::DigitMemorizationWindow {
    Q_OBJECT
public:
    frmNumberMrth_Mem(StageHost *host, QWidget *parent) : digits::DigitMemorizationWindow(host, parent, digits::numbersMarathonSpec) {}
};

} // namespace tav
