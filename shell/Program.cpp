#include "Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>

#include "GameJournal.h"
#include "Picture.h"
#include "Splash.h"
#include "UserOptions.h"

Program::Program(const QString& executableDir, QObject* parent)
    : QObject(parent), endProgram([] { QCoreApplication::exit(0); }), dirs(FindFolders(executableDir))
{
}

Program::~Program() = default;

void Program::start()
{
    // Before any window: each takes its texts as it is built.
    translations.install(LanguageFor(UserOptions().language(), QLocale::system().uiLanguages(), AvailableLanguages()));
    options = Settings{};
    if (!ReadSettingsFile(dirs.dataFolder, options))
        writeSettingsFile();  // creates it with the defaults
    // Every window of the run takes the program's icon from here. Title bars
    // and task lists want small sizes: decoding the 256-pixel picture for
    // them slowed the splash's first appearance.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(LoadPicture(dirs.imagesFolder + QStringLiteral("icons/hicolor/%1x%1/apps/climbfall.png").arg(size)));
    QGuiApplication::setWindowIcon(icon);
    splashWindow = std::make_unique<Splash>(dirs.imagesFolder, [this] { openMainWindow(); });
    splashWindow->setIntervals(splashTimer1Ms, splashTimer2Ms);
    connect(splashWindow.get(), &Splash::closedByUser, this, [this] { endProgram(); });
    splashWindow->begin();
}

void Program::openMainWindow()
{
    window = std::make_unique<MainWindow>(dirs, [this] { writeSettings(); }, makeOptions, clock, dice);
    window->setEndProgram([this] { endProgram(); });
    window->setRules(options);
    // A game that an earlier run left unfinished is offered first; a saved
    // game asked for on the command line is watched instead.
    window->keepJournal(GameJournal::defaultFolder());
    if (replayFile.isEmpty() && !window->offerToResume())
        window->armFirstSettings();
    window->show();
    if (!replayFile.isEmpty())
        window->watchFile(replayFile, [this] { window->armFirstSettings(); });
    // The splash has done its work; its pictures and window buffer would
    // only take memory for the rest of the run. It is still in the slot that
    // called us, so it goes once that has returned.
    splashWindow.release()->deleteLater();
    emit mainWindowShown();
}

void Program::writeSettings()
{
    options = window->game().rules();
    writeSettingsFile();
}

void Program::writeSettingsFile()
{
    // A failure here is ignored like any other failed write: the values stay
    // in force for the run.
    if (dirs.createDataFolder)
        QDir().mkpath(dirs.dataFolder);
    WriteSettingsFile(dirs.dataFolder, options);
}
