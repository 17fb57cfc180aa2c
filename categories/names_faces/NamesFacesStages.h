#pragma once
// The Names and Faces stage windows, as the program's screen machine opens them.

#include "kit/StageHost.h"

namespace tav {

// The memorization, recall and results windows of Names and Faces.
StageTable namesFacesStages();

} // namespace tav
