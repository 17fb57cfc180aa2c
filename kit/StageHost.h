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
// 4 recall or competition, 5 results), how to build it, the large picture
// sheets it draws from (names as pictures::picture takes them, read from the
// settings when asked), and what it can make ready ahead (its fonts and small
// pictures; nothing that touches the documents). The program decodes the
// sheets and runs the preparation of the first stage while the concentration
// countdown runs, and lets the sheets go when the category's run ends.
struct StageEntry {
    int category = 0;
    int screen = 0;
    StageFactory factory;
    std::function<QStringList()> sheets = {};
    std::function<void()> prepare = {};
};

using StageTable = QList<StageEntry>;

} // namespace tav
