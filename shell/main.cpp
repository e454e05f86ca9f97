// Climbfall: a board game of ladders and snakes for two to six players.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "CommandLine.h"
#include "Program.h"
#include "RealTimeDriver.h"

namespace {

// For start-up measurements: CLIMBFALL_QUIT_WHEN_SHOWN=<object name of a
// window> ("Start" for the splash, "SnakeOptions" for the settings dialog)
// ends the run right after that window's first paint.
class QuitWhenShown : public QObject {
public:
    explicit QuitWhenShown(QString windowName) : windowName(std::move(windowName)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == windowName) {
            qApp->removeEventFilter(this);
            // Queued, so the painted window is flushed to the screen first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QString windowName;
};

// For the measurement scripts: CLIMBFALL_WIDGET_PLACES=<file> gets a line
// each time a window shows, with the screen rectangle of every named control
// and menu command in it, so a script clicks them by name.
class WidgetPlaces : public QObject {
public:
    explicit WidgetPlaces(const QString& path) : file(path) { file.open(QIODevice::WriteOnly | QIODevice::Append); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Once the window has laid itself out and been placed.
            QTimer::singleShot(0, this, [this, window = QPointer(static_cast<QWidget*>(watched))] {
                if (window)
                    write(*window);
            });
        }
        return false;
    }

private:
    static QJsonArray rectOf(const QWidget& widget, const QRect& inside)
    {
        const QPoint at = widget.mapToGlobal(inside.topLeft());
        return {at.x(), at.y(), inside.width(), inside.height()};
    }

    void write(const QWidget& window)
    {
        QJsonObject places;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->window() != &window)
                continue;  // a dialog of its own
            if (!widget->objectName().isEmpty())
                places[widget->objectName()] = rectOf(*widget, widget->rect());
            if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
                for (QAction* action : bar->actions())
                    if (!action->objectName().isEmpty())
                        places[action->objectName()] = rectOf(*bar, bar->actionGeometry(action));
        }
        const QJsonObject line{{"window", window.objectName()}, {"places", places}};
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        file.flush();
    }

    QFile file;
};

// Help and the version go to standard output, mistakes to standard error.
// Output that never arrived is a failure: a script must not take a
// cut-off answer for a whole one.
int answerCommandLine(const CommandLineOutcome& commandLine)
{
    FILE* stream = commandLine.exitCode == 0 ? stdout : stderr;
    std::fputs(qUtf8Printable(commandLine.output), stream);
    if (std::fflush(stream) == 0 && !std::ferror(stream))
        return commandLine.exitCode;
    std::fprintf(stderr, "climbfall: cannot write the output: %s\n", std::strerror(errno));
    return commandLine.exitCode == 0 ? 1 : commandLine.exitCode;
}

}  // namespace

int main(int argc, char* argv[])
{
    ProgramClock();  // the game's clock counts from here
    // Before the application object: help, the version and a mistaken
    // command line are answered in a terminal that may have no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineOutcome commandLine = ParseCommandLine(arguments);
    if (!commandLine.run)
        return answerCommandLine(commandLine);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Climbfall"));
    QApplication::setApplicationVersion(QStringLiteral(CLIMBFALL_VERSION));
    // Names the launcher entry, so the desktop shows its icon and groups
    // the program's windows under it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CLIMBFALL_APP_ID));
    // The splash is a tool window and the main window may not yet exist, so
    // the program ends only where it says so.
    QApplication::setQuitOnLastWindowClosed(false);
    QuitWhenShown quitWhenShown(qEnvironmentVariable("CLIMBFALL_QUIT_WHEN_SHOWN"));
    if (!qEnvironmentVariableIsEmpty("CLIMBFALL_QUIT_WHEN_SHOWN"))
        app.installEventFilter(&quitWhenShown);
    std::unique_ptr<WidgetPlaces> widgetPlaces;
    if (!qEnvironmentVariableIsEmpty("CLIMBFALL_WIDGET_PLACES")) {
        widgetPlaces = std::make_unique<WidgetPlaces>(qEnvironmentVariable("CLIMBFALL_WIDGET_PLACES"));
        app.installEventFilter(widgetPlaces.get());
    }
    Program program(QCoreApplication::applicationDirPath());
    program.replayFile = commandLine.replayFile;
    program.start();
    return app.exec();
}
