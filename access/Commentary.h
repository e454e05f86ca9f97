// Turns the game's events into short sentences for people who cannot see the
// board or looked away: the screen reader's live text, the spoken commentary
// and the move log all show the same sentences. A sentence is made at the
// moment its event happens on the game's timeline, so it never runs ahead of
// what the board shows: a move is told when its last step ends, a climb when
// the token reaches the ladder's top.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

#include "Ports.h"
#include "Scene.h"

class Commentary : public QObject {
    Q_OBJECT

public:
    explicit Commentary(QObject* parent = nullptr);

    // "Start": the players of the new game, in turn order. Forgets what was
    // left half told of the last game.
    void newGame(const QStringList& names);

    // Every event of the game, as it happens.
    void observe(const climbfall::GameEvent& event);

signals:
    void said(const QString& sentence);

private:
    // A run of single steps whose end is worth a sentence: a throw's move,
    // or the move of a Forward or Back square.
    struct Move {
        enum class Kind { None, Throw, Forward, Back };
        Kind kind = Kind::None;
        int player = 0;
        int stepsLeft = 0;
        int number = 0;  // the total thrown, or the square's count
        int dice[2] = {0, 0};
        int diceCount = 0;
        bool bounced = false;  // reached 100 with steps left and walked them back
    };

    void turn(const climbfall::GameEvent& event);
    void step(const climbfall::GameEvent& event);
    void effect(const climbfall::GameEvent& event);
    void finishMove(int square);
    QString thrown(const Move& move) const;
    QString name(int player) const;
    void say(const QString& sentence);

    std::array<QString, climbfall::maxPlayers + 1> names{};  // [1..6]
    int playerCount = 0;
    int lastTurn = 0;  // the player who had the last turn, across games as the game keeps it
    bool playAgain = false;
    std::array<bool, climbfall::maxPlayers + 1> missTurn{};
    Move move;
};
