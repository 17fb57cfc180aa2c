#pragma once
// The settings screens of Numbers Marathon and Binary Digits, as the program
// lays them out: one screen, filled from each category's constants. The rows
// are named once, in model/DigitModel.h (digits::rows), for this table and for
// the reader of the stored settings.

#include "core/SettingsTable.h"

namespace tav {

// The width and height of a highlighted group and what happens to groups at
// the end of a matrix row and of a page, the group numbers, the timer, the
// memorization time and the concentration time.
SettingsTables digitsSettings();

} // namespace tav
