/*
 * Builds the single settings table for Calendar Dates: seven rows, each keyed by a calendar::rows
 * name. Five are choice rows over language caption keys, and the other two are the timer and
 * concentration rows. The table is anchored on the centre line, and its buttons row is the
 * concentration row.
 */
#include "categories/calendar/CalendarSettings.h"

#include "categories/calendar/model/CalendarModel.h"
#include "core/AppState.h"

using namespace Qt::StringLiterals;

namespace tav {

// LeftmostDay and KeyZeroDay share the weekday list, so readSettings reads both as 0 for Monday to
// 6 for Sunday, the numbers weekdayOf returns.
SettingsTables calendarSettings()
{
    // Monday to Sunday; the stored position less one is the weekday number.
    const QStringList weekdays = {u"SettingsCaption37"_s, u"SettingsCaption38"_s, u"SettingsCaption39"_s,
                                  u"SettingsCaption40"_s, u"SettingsCaption41"_s, u"SettingsCaption42"_s,
                                  u"SettingsCaption43"_s};
    namespace rows = calendar::rows;
    return {{
        .category = CalendarDates,
        .rows = numberedRows({
            {rows::DayAbbreviations,
             choiceRow(u"SettingsCaption32"_s, {u"SettingsCaption33"_s, u"SettingsCaption34"_s}, 350)},
            {rows::LeftmostDay, choiceRow(u"SettingsCaption35"_s, weekdays, 150)},
            {rows::KeyZeroDay, choiceRow(u"SettingsCaption36"_s, weekdays, 150)},
            {rows::HighlightWholeRow,
             choiceRow(u"SettingsCaption45"_s, {u"SettingsCaption26"_s, u"SettingsCaption27"_s}, 100)},
            {rows::QuestionFormat,
             choiceRow(u"SettingsCaption18"_s, {u"SettingsCaption47"_s, u"SettingsCaption48"_s}, 150)},
            {rows::Timer, timerRow(120)},
            {rows::Concentration, concentrationRow(91)},
        }),
        .anchor = ColumnAnchor::CentreLine,
        .top = 30,
        .buttonsRow = rows::Concentration,
        .buttonsGap = 25,
    }};
}

} // namespace tav
