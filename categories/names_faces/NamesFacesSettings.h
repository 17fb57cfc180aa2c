#pragma once
// The Names and Faces settings screen, as the program lays it out.

#include "core/SettingsTable.h"

namespace tav {

// The timer and the concentration time.
SettingsTables namesFacesSettings();

} // namespace tav
