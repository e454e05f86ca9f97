// The main window's optional extras that follow the game: the live chances
// under the dice and the history of games with its statistics window. Both
// are off until switched on in the Options menu; their choices come from
// the user's choices (Choices.h), never from the game's settings file.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "Choices.h"
#include "GameWatch.h"

class ChancesPanel;
class GameEvents;
class HistoryThread;
class QAction;
class QMenu;
class QWidget;
class SidePanel;
class StatisticsWindow;

namespace climbfall {
class Game;
}

class Scorekeeper : public QObject {
    Q_OBJECT

public:
    // The chances panel goes into `panel`, under the dice; the game is
    // followed through `events` and read from `game`; `choices` and `game`
    // must outlive this; `historyFolder` empty means the user's data folder.
    Scorekeeper(SidePanel& panel, QWidget* window, Choices& choices, GameEvents& events, const climbfall::Game& game,
                QString historyFolder = {});
    ~Scorekeeper() override;

    // "Show chances", "Keep a game history" and "Statistics…".
    void addActions(QMenu* menu);

    // Just before "Start" runs, with the players and rules it starts with.
    void gameStarting();
    // "Stop" pressed.
    void gameStopped() { watch->stopped(); }
    // Whether games that end go into the history (a game watched again does not).
    void keepInHistory(bool on) { intoHistory = on; }
    // The record of the game that is ending, kept with it in the history.
    void setRecordOfGame(QByteArray record) { pendingRecord = std::move(record); }
    // The program ends: a game still running is kept as a stopped one, and as
    // one the next start may resume when it leaves its record behind.
    void programEnding(QByteArray resumableRecord);
    // The next start resumed the game left by Exit, or gave it up.
    void settleResumable(bool resumed);

    // Whether the computer plays the seat of a colour index; unset: nobody.
    std::function<bool(int colourIndex)> playedByComputer;

    bool showingChances() const { return showChances; }
    bool keepingHistory() const { return keepHistory; }
    void setShowChances(bool on);
    void setKeepHistory(bool on);

    GameWatch& gameWatch() { return *watch; }
    ChancesPanel* chancesPanel() const { return panel; }
    HistoryThread& history();
    StatisticsWindow* statisticsWindow();

signals:
    // A game went into the history (or failed to).
    void recorded(bool written);
    // "Watch again" in the statistics window: the game's record.
    void watchRequested(const QByteArray& record);

private:
    void chancesWantedChanged();
    void gameEnded(const PlayedGame& game);

    QWidget* window;
    Choices& choices;
    const climbfall::Game& engine;
    QString historyFolder;
    GameWatch* watch;
    ChancesPanel* panel;
    std::unique_ptr<HistoryThread> historyStore;  // opened at the first need
    QPointer<StatisticsWindow> statistics;
    QAction* showChancesAction = nullptr;
    QAction* keepHistoryAction = nullptr;
    bool showChances = false;
    bool keepHistory = false;
    bool leftResumable = false;  // while the game left by Exit is told
    bool intoHistory = true;
    QByteArray pendingRecord;
};
