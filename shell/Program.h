// The start-up sequence: the folders (portable or installed, see Folders.h),
// the settings, the splash and then the main window. Holds the program's windows for the whole run.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "Folders.h"
#include "Language.h"
#include "SettingsFile.h"
#include "MainWindow.h"

class Splash;

class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(const QString& executableDir, QObject* parent = nullptr);
    ~Program() override;

    // Folders, settings, then the splash; returns at once.
    void start();

    const Folders& folders() const { return dirs; }
    const Settings& settings() const { return options; }
    Splash* splash() const { return splashWindow.get(); }  // gone once the main window is up
    MainWindow* mainWindow() const { return window.get(); }

    // Seams for tests: how the program ends, the splash's two waits, the
    // settings dialog, the game's clock and its dice.
    std::function<void()> endProgram;
    int splashTimer1Ms = 500;
    int splashTimer2Ms = 3000;
    MainWindow::SettingsDialogFactory makeOptions;
    RealTimeDriver::Clock clock;
    climbfall::RandomSource* dice = nullptr;
    // A saved game to watch again instead of the first settings dialog.
    QString replayFile;

signals:
    void mainWindowShown();

private:
    void openMainWindow();
    void writeSettings();
    void writeSettingsFile();

    Folders dirs;
    Translations translations;
    Settings options;
    std::unique_ptr<Splash> splashWindow;
    std::unique_ptr<MainWindow> window;
};
