#include "app/Startup.h"

#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "platform/NumberText.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

namespace tav {

Program startProgram()
{
    // Every screen is painted from the skin sheet: decode it while the rest
    // of the start-up runs.
    pictures::preload({QStringLiteral("skin.png")});
    registerFonts();
    initDecimalSeparator();
    Program p;
    p.backdrop = std::make_unique<BackdropWindow>();
    p.backdrop->load();
    p.main = std::make_unique<MainWindow>(p.backdrop.get());
    if (!p.main->load()) {
        p.main.reset();
        return p;
    }
    p.main->show();
    return p;
}

} // namespace tav
