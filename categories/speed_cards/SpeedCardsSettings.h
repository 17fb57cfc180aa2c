#pragma once
// The Speed Cards settings screen, as the program lays it out.

#include "core/SettingsTable.h"

namespace tav {

// Cards shown at a time, the symbol system of the court cards, the timer and
// the concentration time.
SettingsTables speedCardsSettings();

} // namespace tav
