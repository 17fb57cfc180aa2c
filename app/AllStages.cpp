// Every category's screens (its stage windows, and an introduction page where
// it has one), collected for the screen machine. This is the one place that
// knows all the categories.

#include "app/StageRegistry.h"
#include "categories/calendar/CalendarStages.h"
#include "categories/digits/DigitsStages.h"
#include "categories/mental/MentalStages.h"
#include "categories/names_faces/NamesFacesStages.h"
#include "categories/speed_cards/SpeedCardsStages.h"

namespace tav {

void registerAllStageWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const StageTable tables[] = {
        speedCardsStages(),
        digitsStages(),
        namesFacesStages(),
        mentalStages(),
        calendarStages(),
    };
    for (const StageTable &table : tables)
        for (const StageEntry &e : table) {
            if (e.introduction)
                registerIntroduction(e.category, e.introduction);
            else
                registerStageWindow(e.category, e.screen, e.factory, e.sheets, e.prepare);
        }
}

} // namespace tav
