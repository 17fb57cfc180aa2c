/*
 * Maps the Calendar Dates recall and results screens to factories that build frmCalendarDates_Main
 * and frmCalendarDates_Fin with the host and parent they are given.
 */
#include "categories/calendar/CalendarStages.h"

#include "categories/calendar/ui/frmCalendarDates_Fin.h"
#include "categories/calendar/ui/frmCalendarDates_Main.h"
#include "core/AppState.h"

namespace tav {

StageTable calendarStages()
{
    return {
        {CalendarDates, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmCalendarDates_Main(host, parent); }},
        {CalendarDates, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmCalendarDates_Fin(host, parent); }},
    };
}

} // namespace tav
