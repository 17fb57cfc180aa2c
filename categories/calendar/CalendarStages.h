#pragma once
// The Mental Calendar Dates stage windows, as the program's screen machine opens them.

#include "kit/StageHost.h"

namespace tav {

// The competition and results windows of Mental Calendar Dates.
StageTable calendarStages();

} // namespace tav
