/*
 * Builds the Speed Cards entries of the stage table: one window factory each for memorization,
 * recall and results. The memorization entry also lists the card sheet of the symbol system in the
 * stored settings.
 */
#include "categories/speed_cards/SpeedCardsStages.h"

#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"
#include "core/AppState.h"

namespace tav {

StageTable speedCardsStages()
{
    // The settings are read again each time the sheet list is asked for, so a changed symbol
    // system is picked up.
    return {
        {SpeedCards, MemorizationScreen,
         [](StageHost *host, QWidget *parent) { return new frmSpeedCards_Mem(host, parent); },
         [] { return QStringList{speedcards::cardSheetName(speedcards::readSettings().symbolSystem)}; }},
        {SpeedCards, RecallScreen,
         [](StageHost *host, QWidget *parent) { return new frmSpeedCards_Rec(host, parent); }},
        {SpeedCards, ResultsScreen,
         [](StageHost *host, QWidget *parent) { return new frmSpeedCards_Fin(host, parent); }},
    };
}

} // namespace tav
