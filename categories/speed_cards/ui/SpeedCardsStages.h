#pragma once
// The Speed Cards stage windows, registered with the screen machine.

namespace tav {

// Registers the memorization, recall and results windows of Speed Cards.
void registerSpeedCardsStages();

} // namespace tav
