#pragma once
// The Speed Cards stage windows, as the program's screen machine opens them.

#include "kit/StageHost.h"

namespace tav {

// The memorization, recall and results windows of Speed Cards.
StageTable speedCardsStages();

} // namespace tav
