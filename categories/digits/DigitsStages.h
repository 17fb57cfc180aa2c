#pragma once
// The Numbers Marathon and Binary Digits stage windows, as the program's
// screen machine opens them.

#include "kit/StageHost.h"

namespace tav {

// The memorization, recall and results windows of both digit categories.
StageTable digitsStages();

} // namespace tav
