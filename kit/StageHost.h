#pragma once
// The contract between the stage windows and the program that opens them.
//
// A stage window hands the screen back through its StageHost (the main
// window): it sets currentScreen, asks the host to arrange the next screen and
// repaint, and retires itself. Each category describes its windows in a stage
// table (category, screen, factory) that the program collects at start-up.

#include <QList>
#include <QStringList>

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

// One stage window of a category: the screen it serves (3 memorization,
// 4 recall or competition, 5 results), how to build it, and the large picture
// sheets it draws from (names as pictures::picture takes them, read from the
// settings when asked). The program decodes those sheets while the
// concentration countdown runs and lets them go when the category's run ends.
struct StageEntry {
    int category = 0;
    int screen = 0;
    StageFactory factory;
    std::function<QStringList()> sheets = {};
};

using StageTable = QList<StageEntry>;

} // namespace tav
