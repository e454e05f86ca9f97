// Opens the game to players who cannot see the board, cannot tell its colours
// apart, or looked away: accessible names for the main window's controls, the
// game's sentences for screen readers, spoken commentary, seat numbers on the
// coloured marks and the move log. Its three choices come from the user's
// choices (Choices.h) and are all off until chosen: then nothing here shows, moves
// or speaks, and the window looks and works as without it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

#include "Choices.h"
#include "Ports.h"
#include "Scene.h"

class Commentary;
class LiveText;
class MoveLog;
class QAction;
class QMenu;
class QWidget;
class SeatMark;
class Speaker;

namespace climbfall {
class Game;
}

class Access : public QObject {
    Q_OBJECT

public:
    // `background` holds the board's controls and the side panel; `choices`
    // must outlive this.
    Access(QWidget* background, const climbfall::Game& game, Choices& choices, QObject* parent);
    ~Access() override;

    // The three choices, as check items of the given menu.
    void addOptions(QMenu* menu);
    // Names for the program's other windows; the settings dialog's colour
    // discs carry seat numbers, too.
    void nameWindows(QWidget* settingsDialog, QWidget* help, QWidget* winner);

    // Every event of the game, as it happens. The first turn of a game,
    // however it was started, empties the move log.
    void observe(const climbfall::GameEvent& event);
    // After every redraw: the names that change with the game.
    void describe();
    // A sentence about the game from outside its events (who plays a seat
    // in a network game), told as the game's own are.
    void announce(const QString& sentence) { tell(sentence); }

    void setSpokenCommentary(bool on);
    void setMarkTokens(bool on);
    void setMoveLog(bool on);

    Commentary& commentary() { return *comments; }
    LiveText* liveText() const { return live; }
    MoveLog* moveLog() const { return log; }
    QAction* spokenCommentaryAction() const { return speechAction; }
    QAction* markTokensAction() const { return marksAction; }
    QAction* moveLogAction() const { return logAction; }

private:
    void tell(const QString& sentence);
    void nameStaticControls();
    void showMarks();

    bool firstTurn() const;

    QWidget* background;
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
    bool facesShown = false;
    QList<SeatMark*> marks;  // made when first shown
    QWidget* dialog = nullptr;
};
