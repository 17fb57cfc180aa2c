#pragma once
// The contract between the stage windows and the program that opens them.
//
// A stage window hands the screen back through its StageHost (the main
// window): it sets currentScreen, asks the host to arrange the next screen and
// repaint, and retires itself. Each category describes its screens in a stage
// table (category, screen, factory) that the program collects at start-up:
// its stage windows, and the introduction page of a category that shows one
// before its settings screen. Which screens a category has is what its table
// lists.

#include <QList>
#include <QString>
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
    // Opens a web page in the user's default browser.
    virtual void openUrl(const QString &url) = 0;
};

// Builds the window of one stage over `parent`, handing over through `host`.
using StageFactory = std::function<StageWindow *(StageHost *host, QWidget *parent)>;

// A page of its own that a category shows on the main window before its
// settings screen (the category's screen 0), above the main window's CONTINUE
// button, which leads on to the settings screen. It is built once, hidden,
// over the main window, and arranged anew on every visit.
class IntroductionPage {
public:
    virtual ~IntroductionPage() = default;
    // Fills the page in the language chosen now, places it in the main
    // window and shows it. Returns the top of the button bar below it.
    virtual int arrangePage() = 0;
    virtual void hidePage() = 0;
};

// Builds a category's introduction page over `parent`; its links open
// through `host`.
using IntroductionFactory = std::function<IntroductionPage *(StageHost *host, QWidget *parent)>;

// One screen of a category. A stage window: the screen it serves
// (3 memorization, 4 recall or competition, 5 results), how to build it, the
// large picture sheets it draws from (names as pictures::picture takes them,
// read from the settings when asked), and what it can make ready ahead (its
// fonts and small pictures; nothing that touches the documents). The program
// decodes the sheets and runs the preparation of the first stage while the
// concentration countdown runs, and lets the sheets go when the category's
// run ends. Or the introduction page: screen 0, built by `introduction`.
struct StageEntry {
    int category = 0;
    int screen = 0;
    StageFactory factory;
    std::function<QStringList()> sheets = {};
    std::function<void()> prepare = {};
    IntroductionFactory introduction = {};
};

using StageTable = QList<StageEntry>;

} // namespace tav
