// Tavrelon: a trainer that simulates the stages of a mental-sports competition.

#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrelon"));
    tav::Program program = tav::startProgram();
    if (!program.main)
        return 0; // the screen is too small; the message has been shown
    return app.exec();
}
