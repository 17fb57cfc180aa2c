#pragma once
// Which window class serves each stage screen. The categories' stage tables
// are collected here; a screen without a window gets a placeholder stage
// window, so every pair of the screen machine can be reached.

#include "kit/StageHost.h"

namespace tav {

// Registers (or replaces) the window of (category, screen); screens 3 to 5.
void registerStageWindow(int category, int screen, StageFactory factory,
                         std::function<QStringList()> sheets = {});

// Whether the pair has a stage window at all: screens 3 to 5 of categories 1 to
// 4, screens 4 and 5 of categories 5 to 8.
bool pairHasStageWindow(int category, int screen);

// Creates the window of the pair (the registered one, else a placeholder), or
// nullptr for a pair without a stage window.
StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent);

// The large picture sheets the category's stage windows draw from, for the
// settings as they stand now.
QStringList stageSheets(int category);

// Registers every category's stage table (once).
void registerAllStageWindows();

} // namespace tav
