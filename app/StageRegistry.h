#pragma once
// Which window class serves each stage screen. The categories' stage tables
// are collected here: every pair of the screen machine that has a stage window
// has its factory registered (a pair without one is a fault of the program).

#include "kit/StageHost.h"

namespace tav {

// Registers (or replaces) the window of (category, screen); screens 3 to 5.
void registerStageWindow(int category, int screen, StageFactory factory,
                         std::function<QStringList()> sheets = {}, std::function<void()> prepare = {});

// Whether the pair has a stage window at all: screens 3 to 5 of categories 1 to
// 4, screens 4 and 5 of categories 5 to 8.
bool pairHasStageWindow(int category, int screen);

// Whether a factory is registered for the pair.
bool stageWindowRegistered(int category, int screen);

// Creates the window of the pair, or nullptr for a pair without a stage
// window. A pair with a stage window but no registered factory ends the
// program with a message naming it.
StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent);

// The large picture sheets the category's stage windows draw from, for the
// settings as they stand now.
QStringList stageSheets(int category);

// Runs the preparation of the pair's stage window, if it has one.
void prepareStage(int category, int screen);

// Registers every category's stage table (once).
void registerAllStageWindows();

} // namespace tav
