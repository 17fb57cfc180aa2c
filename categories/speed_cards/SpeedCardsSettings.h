#pragma once
// The Speed Cards settings screen, as the program lays it out. The rows are
// named once, in model/SpeedCardsModel.h (speedcards::rows), for this table
// and for the reader of the stored settings.

#include "core/SettingsTable.h"

namespace tav {

// Cards shown at a time, the symbol system of the court cards, the timer and
// the concentration time.
SettingsTables speedCardsSettings();

} // namespace tav
