/*
 * Binds each of the three Speed Cards screens, memorization, recall and results, to a lambda that
 * builds that screen's window for the given host and parent.
 */
#include "categories/speed_cards/ui/SpeedCardsStages.h"

#include "app/core/AppState.h"
#include "app/ui/StageRegistry.h"
#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"

namespace tav {

void registerSpeedCardsStages()
{
    // The lambdas capture nothing, so each call builds a fresh window and returns it to whoever
    // called the factory.
    registerStageWindow(SpeedCards, MemorizationScreen,
                        [](StageHost *host, QWidget *parent) { return new frmSpeedCards_Mem(host, parent); });
    registerStageWindow(SpeedCards, RecallScreen,
                        [](StageHost *host, QWidget *parent) { return new frmSpeedCards_Rec(host, parent); });
    registerStageWindow(SpeedCards, ResultsScreen,
                        [](StageHost *host, QWidget *parent) { return new frmSpeedCards_Fin(host, parent); });
}

} // namespace tav
