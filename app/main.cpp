// Climbfall: a board game of ladders and snakes for two to six players.
#include <QApplication>

#include "Program.h"
#include "RealTimeDriver.h"

int main(int argc, char* argv[])
{
    ProgramClock();  // the game's clock counts from here
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Climbfall"));
    // The splash is a tool window and the main window may not yet exist, so
    // the program ends only where it says so.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(QCoreApplication::applicationDirPath());
    program.start();
    return app.exec();
}
