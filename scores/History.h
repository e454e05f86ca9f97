// The games played, kept in an SQLite database in the user's data folder.
// Each game goes in with one transaction, so a program killed part-way leaves
// every earlier game whole. The database keeps its own totals (games, wins
// per name, each game's throws) and indexes, so that what the statistics
// show costs the same with a hundred games or a million.
//
// A database that is damaged or from a newer version is reported
// (problem()) and then left alone: games go on unrecorded. One that is busy
// (another copy of the program writing) is waited for, then tried again at
// each later use; a game that could not be written is kept and written with
// the next, and what the file holds can still be read.
//
// Blocking: every call may wait for the disk or for another program's
// lock. The program calls it from a thread of its own (HistoryThread).
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

#include "GameWatch.h"

class History {
public:
    // How long a database busy with another program is waited for.
    static constexpr int defaultBusyTimeoutMs = 5000;
    // Games kept to be written later, at most; the oldest go first.
    static constexpr int pendingLimit = 100;

    // `folder` holds the database file; it is created when missing.
    explicit History(QString folder, int busyTimeoutMs = defaultBusyTimeoutMs);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    static QString defaultFolder();  // the user's data folder
    static constexpr int schemaVersion = 5;

    // False when the game is not (yet) in the file; it is then tried again
    // with the next game, unless the database is unusable. Its record
    // (docs/records.md), when it has one, goes in with it.
    bool record(const PlayedGame& game);
    // The record kept with a game, or nothing.
    QByteArray recordOf(qint64 gameId);
    // The game left to be resumed was resumed (it goes: it comes in again
    // whole when it ends) or given up (it stays as a stopped game).
    bool settleResumable(bool resumed);

    // What is wrong, or empty: said until a later write succeeds.
    QString problem() const { return currentProblem; }
    QString fileName() const;

    struct GameRow {
        qint64 id = 0;
        QDateTime started, ended;
        int players = 0;
        int throws = 0;
        bool twoDice = false, exactFinish = false;
        QString ending;   // "won" or "stopped"
        QString winner;   // empty when stopped
        double winnerStartChance = -1, winnerLowestChance = -1;  // -1: not known
        bool watchable = false;  // its record is kept
        bool resumable = false;  // stopped by Exit, and the next start may resume it
    };
    struct Summary {
        int games = 0;
        int won = 0;                               // of them; the others were stopped
        QList<QPair<QString, int>> winsByName;     // the leaders, most wins first
        bool moreWinners = false;                  // names with fewer wins left out
        std::optional<GameRow> longest, shortest;  // by throws, of the games won
        std::optional<GameRow> comeback;           // the won game whose winner stood lowest
        QList<GameRow> last;                       // newest first
        // How often each face came up: everyone's first (no name), then the
        // players who threw the most dice, most first. Games recorded before
        // the dice were counted are not in it.
        struct Dice {
            QString name;
            climbfall::FaceCounts faces{};
        };
        QList<Dice> dice;
        bool moreDice = false;                     // players with fewer dice left out
        QString problem;                           // as problem() said after reading
    };
    Summary summary(int lastGames = 50, int leaders = 10);
    // The `count` games before the one with id `beforeId`, newest first.
    QList<GameRow> olderGames(qint64 beforeId, int count);

    // Every player of every game, one line each, with a header line.
    bool exportCsv(const QString& fileName);

private:
    bool open();
    bool migrate();
    bool writePending();
    bool write(const PlayedGame& game);
    // `lasting`: the database is unusable and left alone from now on.
    void fail(const QString& what, bool lasting);

    QString folder;
    int busyTimeoutMs;
    QString connection;
    bool opened = false;
    bool unusable = false;
    QString currentProblem;
    QList<PlayedGame> pending;  // not yet written, oldest first
};
