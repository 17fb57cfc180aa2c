#pragma once
// The recall window of Binary Digits.

#include "categories/digits/ui/DigitRecallWindow.h"

namespace tav {

class frmBinary_Rec : public digits::DigitRecallWindow {
    Q_OBJECT
public:
    frmBinary_Rec(StageHost *host, QWidget *parent) : digits::DigitRecallWindow(host, parent, digits::binaryDigitsSpec) {}
};

} // namespace tav
