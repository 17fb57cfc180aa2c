#pragma once
// The Names and Faces screens the program's screen machine opens: its
// introduction page and its stage windows.

#include "kit/StageHost.h"

namespace tav {

// The introduction page shown before the settings screen, and the
// memorization, recall and results windows of Names and Faces.
StageTable namesFacesStages();

} // namespace tav
