#pragma once
// The Calendar Dates settings screen, as the program lays it out. The rows are
// named once, in model/CalendarModel.h (calendar::rows), for this table and
// for the reader of the stored settings.

#include "core/SettingsTable.h"

namespace tav {

// The day abbreviations, the weekday of the leftmost button and of the key
// 0, the highlighting of the active question, the question format, the timer
// and the concentration time.
SettingsTables calendarSettings();

} // namespace tav
