// Every category's stage windows, registered with the screen machine.

#include "app/ui/StageRegistry.h"

namespace tav {

void registerAllStageWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Categories whose windows are not registered here open placeholder stages.
}

} // namespace tav
