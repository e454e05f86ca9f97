// Shared pieces of the program's widget tests: a settings dialog that the
// test answers itself, and a main window on a clock the test turns.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "Folders.h"
#include "MainWindow.h"
#include "SoundEffects.h"

// Stands in for the settings dialog: the test types names by calling type()
// and closes it with ok() or cancel(), as a player would.
class StubOptions : public QDialog {
    Q_OBJECT

public:
    StubOptions(std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent)
        : QDialog(parent), apply(std::move(apply))
    {
        setObjectName(QStringLiteral("SnakeOptions"));
    }

    void showSettings(const climbfall::GameSetup& inForce)
    {
        ++showings;
        rules = inForce.rules;
        names.clear();
        for (const climbfall::Player& player : inForce.players)
            names << QString::fromStdString(player.name);
        changed();
        open();
    }
    int namedSlotCount() const { return static_cast<int>(names.size()); }

    void type(const QStringList& typed)
    {
        names = typed;
        changed();
    }
    void ok()
    {
        climbfall::GameSetup chosen{.rules = rules};
        // A row left empty, as in the dialog, gives its colour to nobody.
        for (int i = 1; i <= names.size(); ++i)
            if (!names[i - 1].isEmpty())
                chosen.players.push_back({names[i - 1].toStdString(), i});
        apply(chosen);
        accept();
    }
    void cancel() { reject(); }

    int showings = 0;
    climbfall::Rules rules;  // what ok() applies: those in force unless the test changes them

signals:
    void startEnabledChanged(bool enabled);

private:
    void changed()
    {
        emit startEnabledChanged(names.size() >= 2);
    }

    std::function<void(const climbfall::GameSetup&)> apply;
    QStringList names;
};

inline MainWindow::SettingsDialogFactory stubOptionsFactory(StubOptions** made)
{
    return [made](std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent) {
        auto* stub = new StubOptions(std::move(apply), parent);
        *made = stub;
        return SettingsDialogHandle{stub, [stub](const climbfall::GameSetup& inForce) { stub->showSettings(inForce); },
                             [stub] { return stub->namedSlotCount(); }};
    };
}

// The engine behind a main window, for positions that no click reaches
// (a winner at once, tokens put on squares).
struct MainWindowProbe {
    static climbfall::Game& game(MainWindow& window) { return window.engine; }
};

// A main window over an empty folder (no artwork: nothing may break) on a
// clock that only the test moves.
struct MainWindowFixture {
    QTemporaryDir dir;
    climbfall::Millis now = 0;
    StubOptions* options = nullptr;
    int ended = 0;
    std::unique_ptr<MainWindow> window;

    explicit MainWindowFixture(bool stubDialog = true, climbfall::RandomSource* dice = nullptr)
    {
        window = std::make_unique<MainWindow>(
            FoldersFor(dir.path()), [] {}, stubDialog ? stubOptionsFactory(&options) : MainWindow::SettingsDialogFactory{},
            [this] { return now; }, dice);
        window->setEndProgram([this] { ++ended; });
        window->sounds().beep = [] {};
    }

    // A control of the main window's board and panel (the dialogs reuse
    // some of its names).
    template <class T = QWidget>
    T* control(const char* name) const
    {
        auto* background = window->findChild<QWidget*>(QStringLiteral("Background"));
        return background ? background->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // Shows the window and waits for its first settings dialog (the real one:
    // construct with stubDialog false); null if it never shows.
    QDialog* openFirstSettings()
    {
        window->show();
        window->armFirstSettings();
        QDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = window->findChild<QDialog*>(QStringLiteral("SnakeOptions"));
            return dialog && dialog->isVisible();
        });
        return shown ? dialog : nullptr;
    }

    // Types names into the dialog's first boxes, in seat order.
    static void typeNames(QDialog* dialog, const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_%1").arg(i)), names[i]);
    }

    // Moves the test's clock on and lets the window catch up.
    void advance(climbfall::Millis ms)
    {
        now += ms;
        window->driver().catchUp();
    }
};
