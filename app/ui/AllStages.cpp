// Every category's stage windows, registered with the screen machine.

#include "app/ui/StageRegistry.h"
#include "categories/speed_cards/ui/SpeedCardsStages.h"

namespace tav {

void registerAllStageWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerSpeedCardsStages();
    // Categories whose windows are not registered here open placeholder stages.
}

} // namespace tav
