#include "Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>

#include "Picture.h"
#include "Start.h"
#include "UserOptions.h"

Program::Program(const QString& executableDir, QObject* parent)
    : QObject(parent), endProgram([] { QCoreApplication::exit(0); }), dirs(FindFolders(executableDir))
{
}

Program::~Program() = default;

void Program::start()
{
    // Before any window: each takes its texts as it is built.
    translations.install(LanguageFor(UserOptions().language(), QLocale::system().uiLanguages(),
                                     AvailableLanguages(dirs.translationsFolder)));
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
    startWindow = std::make_unique<Start>(dirs.imagesFolder, [this] { openMainWindow(); });
    startWindow->setIntervals(splashTimer1Ms, splashTimer2Ms);
    connect(startWindow.get(), &Start::closedByUser, this, [this] { endProgram(); });
    startWindow->begin();
}

void Program::openMainWindow()
{
    snakes = std::make_unique<Snakes>(dirs, [this] { writeSettings(); }, makeOptions, clock, dice);
    snakes->endProgram = [this] { endProgram(); };
    snakes->setRules(options);
    snakes->armTimer1();
    snakes->show();
    // The splash has done its work; its pictures and window buffer would
    // only take memory for the rest of the run. It is still in the slot that
    // called us, so it goes once that has returned.
    startWindow.release()->deleteLater();
    emit mainWindowShown();
}

void Program::writeSettings()
{
    options = snakes->game.rules();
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
