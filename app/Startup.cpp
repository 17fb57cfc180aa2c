#include "app/Startup.h"

#include "app/BackdropWindow.h"
#include "app/CategoryButtons.h"
#include "app/MainWindow.h"
#include "platform/Memory.h"
#include "platform/NumberText.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureBox.h"

#include <future>

namespace tav {

Program startProgram()
{
    // The font database is read (a scan of every installed face) on a worker
    // thread while the rest of the start-up runs; the first text measured
    // waits for it if it is not done yet. The skin sheet and the hand cursor
    // need no decoding: their pixels are read from where they lie in the
    // program.
    configureMemory();
    auto fonts = std::async(std::launch::async, registerFonts);
    // The drawing layers of the window and of its category buttons are fresh
    // memory whose first touch is slow (about a millisecond a megabyte on
    // some machines): they are made on a worker while the windows are built.
    // The start screen is painted into them; the window's first paint copies
    // its layer onto the screen.
    std::future<QList<QImage>> layers;
    if (const QSize windowSize = MainWindow::plannedSize(); !windowSize.isEmpty())
        layers = std::async(std::launch::async, [windowSize] {
            return QList<QImage>{PictureBox::makeSurface(windowSize),
                                 PictureBox::makeSurface(CategoryButtons::boxSize())};
        });
    initDecimalSeparator();
    Program p;
    p.backdrop = std::make_unique<BackdropWindow>();
    p.backdrop->load();
    p.main = std::make_unique<MainWindow>(p.backdrop.get());
    if (layers.valid())
        for (QImage &l : layers.get())
            PictureBox::adoptSurface(std::move(l));
    if (!p.main->load()) {
        p.main.reset();
        return p;
    }
    p.main->show();
    return p;
}

} // namespace tav
