#pragma once
// The Names and Faces settings screen, as the program lays it out. The rows
// are named once, in model/NamesFacesModel.h (namesfaces::rows), for this
// table and for the reader of the stored settings.

#include "core/SettingsTable.h"

namespace tav {

// The timer and the concentration time.
SettingsTables namesFacesSettings();

} // namespace tav
