#pragma once
// The results window of Binary Digits.

#include "categories/digits/ui/DigitResultsWindow.h"

namespace tav {

class frmBinary_Fin : public digits::DigitResultsWindow {
    Q_OBJECT
public:
    frmBinary_Fin(StageHost *host, QWidget *parent) : digits::DigitResultsWindow(host, parent, digits::binaryDigitsSpec) {}
};

} // namespace tav
