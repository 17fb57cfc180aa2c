#pragma once
// The settings screens of Mental Additions, Mental Multiplications and Mental
// Square Roots, as the program lays them out. The rows of each are named once,
// in its paper's model header (mental::additionRows, multiplicationRows,
// squareRootRows), for these tables and for the readers of the stored settings.

#include "core/SettingsTable.h"

namespace tav {

// The direction in which answers are typed (additions and multiplications),
// the highlighted columns (additions), the question format (multiplications),
// the timer and the concentration time.
SettingsTables mentalSettings();

} // namespace tav
