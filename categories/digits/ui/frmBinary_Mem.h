#pragma once
// The memorization window of Binary Digits.

#include "categories/digits/ui/DigitMemorizationWindow.h"

namespace tav {

class frmBinary_Mem : public digits::DigitMemorizationWindow {
    Q_OBJECT
public:
    frmBinary_Mem(StageHost *host, QWidget *parent) : digits::DigitMemorizationWindow(host, parent, digits::binaryDigitsSpec) {}
};

} // namespace tav
