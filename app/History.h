// The games played, kept in an SQLite database in the user's data folder.
// Each game goes in with one transaction, so a program killed part-way leaves
// every earlier game whole. A database that cannot be opened, read or written
// is reported once (problem()) and then left alone: games go on unrecorded.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

#include "GameWatch.h"

class History {
public:
    // `folder` holds the database file; it is created when missing.
    explicit History(QString folder);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    static QString defaultFolder();  // the user's data folder
    static constexpr int schemaVersion = 2;

    // With the game's record (docs/records.md), when there is one, so that
    // the game can be watched again.
    bool record(const PlayedGame& game, const QByteArray& gameRecord = {});
    // The record kept with a game, or nothing.
    QByteArray recordOf(qint64 gameId);

    // What went wrong first, or empty.
    QString problem() const { return firstProblem; }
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
    };
    struct Summary {
        int games = 0;
        QList<QPair<QString, int>> winsByName;  // most wins first
        std::optional<GameRow> longest, shortest;  // by throws, of the games won
        std::optional<GameRow> comeback;           // the won game whose winner stood lowest
        QList<GameRow> last;                       // newest first
    };
    Summary summary(int lastGames = 20);

    // Every player of every game, one line each, with a header line.
    bool exportCsv(const QString& fileName);

private:
    bool open();
    bool migrate();
    void fail(const QString& what);

    QString folder;
    QString connection;
    bool opened = false;
    bool broken = false;
    QString firstProblem;
};
