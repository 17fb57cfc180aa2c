#pragma once
// Every category's settings table, collected for the settings document and
// the settings screens.

#include "core/SettingsTable.h"

namespace tav {

// The tables of all eight categories (built once).
const SettingsTables &allSettingsTables();

// The table of `category`, or nullptr for a number that is no category.
const SettingsTable *settingsTableOf(int category);

} // namespace tav
