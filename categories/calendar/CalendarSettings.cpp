#include "categories/calendar/CalendarSettings.h"

#include "core/AppState.h"

using namespace Qt::StringLiterals;

namespace tav {

SettingsTables calendarSettings()
{
    // Monday to Sunday; the stored position less one is the weekday number.
    const QStringList weekdays = {u"SettingsCaption37"_s, u"SettingsCaption38"_s, u"SettingsCaption39"_s,
                                  u"SettingsCaption40"_s, u"SettingsCaption41"_s, u"SettingsCaption42"_s,
                                  u"SettingsCaption43"_s};
    return {{
        .category = CalendarDates,
        .rows = {choiceRow(u"SettingsCaption32"_s, {u"SettingsCaption33"_s, u"SettingsCaption34"_s}, 350),
                 choiceRow(u"SettingsCaption35"_s, weekdays, 150),
                 choiceRow(u"SettingsCaption36"_s, weekdays, 150),
                 choiceRow(u"SettingsCaption45"_s, {u"SettingsCaption26"_s, u"SettingsCaption27"_s}, 100),
                 choiceRow(u"SettingsCaption18"_s, {u"SettingsCaption47"_s, u"SettingsCaption48"_s}, 150),
                 timerRow(120), concentrationRow(91)},
        .anchor = ColumnAnchor::CentreLine,
        .top = 30,
        .buttonsRow = 7,
        .buttonsGap = 25,
    }};
}

} // namespace tav
