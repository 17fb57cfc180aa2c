#pragma once
// Which window class serves each stage screen. Each category registers its
// windows; a screen without a registered window gets a placeholder stage
// window, so every pair of the screen machine can be reached.

#include <functional>

class QWidget;

namespace tav {

class StageHost;
class StageWindow;

using StageFactory = std::function<StageWindow *(StageHost *host, QWidget *parent)>;

// Registers the window of (category, screen); screens 3 to 5.
void registerStageWindow(int category, int screen, StageFactory factory);

// Whether the pair has a stage window at all: screens 3 to 5 of categories 1 to
// 4, screens 4 and 5 of categories 5 to 8.
bool pairHasStageWindow(int category, int screen);

// Creates the window of the pair (the registered one, else a placeholder), or
// nullptr for a pair without a stage window.
StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent);

// Registers every category's windows (once).
void registerAllStageWindows();

} // namespace tav
