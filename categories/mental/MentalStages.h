#pragma once
// The stage windows of the three mental calculation papers, as the program's
// screen machine opens them.

#include "kit/StageHost.h"

namespace tav {

// The competition and results windows of Mental Additions, Mental
// Multiplications and Mental Square Roots.
StageTable mentalStages();

} // namespace tav
