#pragma once
// The program's start: fonts, the user's decimal separator, the hidden backdrop
// and the main window, which loads and is shown.

#include <memory>

namespace tav {

class BackdropWindow;
class MainWindow;

struct Program {
    std::unique_ptr<BackdropWindow> backdrop;
    std::unique_ptr<MainWindow> main;
};

// Starts the program inside a running QApplication. Returns an empty main
// window when the start-up check ended the program.
Program startProgram();

} // namespace tav
