#pragma once
// Which window class serves each stage screen. The categories' stage tables
// are collected here: a pair of the screen machine has a stage window exactly
// when its category's table lists one, and a category shows an introduction
// page before its settings screen exactly when its table lists that.

#include "kit/StageHost.h"

#include <QList>

namespace tav {

// Registers (or replaces) the window of (category, screen); screens 3 to 5.
void registerStageWindow(int category, int screen, StageFactory factory,
                         std::function<QStringList()> sheets = {}, std::function<void()> prepare = {});

// Registers (or replaces) the introduction page of a category.
void registerIntroduction(int category, IntroductionFactory factory);

// Whether the pair has a stage window: one is registered for it.
bool pairHasStageWindow(int category, int screen);

// The screen of the category's first stage window (its lowest stage screen),
// or 0 for a category without one.
int firstStageScreen(int category);

// Creates the window of the pair, or nullptr for a pair without a stage window.
StageWindow *createStageWindow(int category, int screen, StageHost *host, QWidget *parent);

// The categories that show an introduction page, in ascending order.
QList<int> introductionCategories();

// Creates the introduction page of a category, or nullptr for a category
// without one.
IntroductionPage *createIntroduction(int category, StageHost *host, QWidget *parent);

// The large picture sheets the category's stage windows draw from, for the
// settings as they stand now.
QStringList stageSheets(int category);

// Runs the preparation of the pair's stage window, if it has one.
void prepareStage(int category, int screen);

// Registers every category's stage table (once).
void registerAllStageWindows();

} // namespace tav
