// Every category's settings table. Like the collection of the stage tables,
// this is a place that knows all the categories; it builds without widgets,
// so the documents can be made as start-up makes them without any window.

#include "app/AllSettings.h"

#include "categories/calendar/CalendarSettings.h"
#include "categories/digits/DigitsSettings.h"
#include "categories/mental/MentalSettings.h"
#include "categories/names_faces/NamesFacesSettings.h"
#include "categories/speed_cards/SpeedCardsSettings.h"

namespace tav {

const SettingsTables &allSettingsTables()
{
    static const SettingsTables tables =
        speedCardsSettings() + digitsSettings() + namesFacesSettings() + mentalSettings() + calendarSettings();
    return tables;
}

const SettingsTable *settingsTableOf(int category)
{
    return findSettingsTable(allSettingsTables(), category);
}

} // namespace tav
