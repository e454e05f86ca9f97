// Opens the game to players who cannot see the board, cannot tell its colours
// apart, or looked away: the game's sentences for screen readers, spoken
// commentary, the move log, and whether the coloured marks carry seat
// numbers. Its three choices come from the user's choices (Choices.h) and
// are all off until chosen: then nothing here shows, moves or speaks, and
// the window looks and works as without it. The controls' accessible names
// are given where the controls are made.
#pragma once

#include <QObject>
#include <QString>

#include "Choices.h"
#include "Ports.h"

class Commentary;
class GameEvents;
class LiveText;
class MoveLog;
class QAction;
class QMenu;
class QWidget;
class SidePanel;
class Speaker;

namespace climbfall {
class Game;
}

class Access : public QObject {
    Q_OBJECT

public:
    // The unseen live text goes on `window`, the move log into `panel`;
    // the game's sentences come from `events`. `choices` must outlive this.
    Access(QWidget* window, SidePanel& panel, const climbfall::Game& game, GameEvents& events, Choices& choices,
           QObject* parent);
    ~Access() override;

    // The three choices, as check items of the given menu.
    void addOptions(QMenu* menu);

    // A sentence about the game from outside its events (who plays a seat
    // in a network game), told as the game's own are.
    void announce(const QString& sentence) { tell(sentence); }

    void setSpokenCommentary(bool on);
    void setMarkTokens(bool on);
    void setMoveLog(bool on);
    // Whether the coloured marks of the board and the settings carry seat numbers.
    bool marksShown() const { return marksOn; }

    Commentary& commentary() { return *comments; }
    LiveText* liveText() const { return live; }
    MoveLog* moveLog() const { return log; }
    QAction* spokenCommentaryAction() const { return speechAction; }
    QAction* markTokensAction() const { return marksAction; }
    QAction* moveLogAction() const { return logAction; }

signals:
    void marksShownChanged(bool shown);

private:
    // Every event of the game, as it happens. The first turn of a game,
    // however it was started, empties the move log.
    void observe(const climbfall::GameEvent& event);
    void tell(const QString& sentence);
    bool firstTurn() const;

    const climbfall::Game& game;
    Choices& choices;
    Commentary* comments = nullptr;
    LiveText* live = nullptr;
    MoveLog* log = nullptr;
    Speaker* speaker = nullptr;
    QAction* speechAction = nullptr;
    QAction* marksAction = nullptr;
    QAction* logAction = nullptr;
    bool marksOn = false;
};
