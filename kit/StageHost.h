#pragma once
// The contract between the stage windows and the program that opens them.
//
// A stage window hands the screen back through its StageHost (the main
// window): it sets currentScreen, asks the host to arrange the next screen and
// repaint, and retires itself. Each category describes its windows in a stage
// table (category, screen, factory) that the program collects at start-up.

#include <QList>

#include <functional>

class QWidget;

namespace tav {

class StageWindow;

// What a stage window needs of the main window when it hands over.
class StageHost {
public:
    virtual ~StageHost() = default;
    virtual void ekranObjeleriAyarla() = 0;
    virtual void temelYarismaEkraniCiz() = 0;
    // Gives the main window the keyboard focus (after a results window).
    virtual void focusMainWindow() = 0;
};

// Builds the window of one stage over `parent`, handing over through `host`.
using StageFactory = std::function<StageWindow *(StageHost *host, QWidget *parent)>;

// Work a category's stages can have done ahead of time (decoding a large
// picture on a worker thread, for example); it runs when the concentration
// countdown before the category's first stage begins, so it is off the
// competitor's path.
using StagePreparation = std::function<void()>;

// One stage window of a category: the screen it serves (3 memorization,
// 4 recall or competition, 5 results), how to build it, and optionally what
// to prepare while the countdown runs.
struct StageEntry {
    int category = 0;
    int screen = 0;
    StageFactory factory;
    StagePreparation prepare = {};
};

using StageTable = QList<StageEntry>;

} // namespace tav
