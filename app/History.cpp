/*
 * Keeps the games played in an SQLite file, reached through a Qt SQL connection whose name is
 * unique to each History object. Every public call first goes through open(), which makes the
 * folder, opens the file and runs migrate() on the first call. After any failure, fail() marks the
 * object broken, and open() refuses every later call, so the first message is the one kept.
 * record() writes a game, its players and its optional record together; summary() and exportCsv()
 * read them back, with rowOf turning gameColumns' twelve columns into a GameRow. Chances go in as
 * NULL when negative and come back as -1.
 */
#include "History.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace {

// Joined to the folder by fileName(); every History in the same folder opens this same file.
const char* const databaseName = "history.sqlite";

// Each step brings the schema from the version before it to its own number
// (its index + 1); a step is never changed once released, only followed.
const QList<QStringList> migrations = {
    {
        QStringLiteral("CREATE TABLE games ("
                       " id INTEGER PRIMARY KEY,"
                       " started TEXT NOT NULL,"
                       " ended TEXT NOT NULL,"
                       " two_dice INTEGER NOT NULL,"
                       " exact_finish INTEGER NOT NULL,"
                       " sound_on INTEGER NOT NULL,"
                       " ending TEXT NOT NULL CHECK (ending IN ('won', 'stopped')),"
                       " winner INTEGER,"
                       " winner_start_chance REAL,"
                       " winner_lowest_chance REAL)"),
        QStringLiteral("CREATE TABLE players ("
                       " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
                       " seat INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " colour INTEGER NOT NULL,"
                       " computer INTEGER NOT NULL,"
                       " throws INTEGER NOT NULL,"
                       " ladders INTEGER NOT NULL,"
                       " snakes INTEGER NOT NULL,"
                       " start_chance REAL,"
                       " lowest_chance REAL,"
                       " PRIMARY KEY (game_id, seat))"),
    },
    {
        QStringLiteral("CREATE TABLE records ("
                       " game_id INTEGER PRIMARY KEY REFERENCES games (id) ON DELETE CASCADE,"
                       " record TEXT NOT NULL)"),
    },
};
// migrate() runs migrations[version] for each version below schemaVersion, so raising
// schemaVersion without adding a step would index past the end of the list.
static_assert(History::schemaVersion == 2, "a new schema version needs its migration step");

// A negative chance means not known and is bound as NULL in the nullable REAL columns: -1 stores
// NULL, 0.25 stores 0.25.
QVariant chance(double value)
{
    return value < 0 ? QVariant() : QVariant(value);
}

// The reverse of chance(): NULL reads back as -1, so "not known" survives a round trip.
double chanceOf(const QVariant& value)
{
    return value.isNull() ? -1 : value.toDouble();
}

// The columns of one game, as rowOf reads them.
const QString gameColumns = QStringLiteral(
    "SELECT g.id, g.started, g.ended, g.two_dice, g.exact_finish, g.ending,"
    " (SELECT COUNT(*) FROM players WHERE game_id = g.id),"
    " (SELECT TOTAL(throws) FROM players WHERE game_id = g.id),"
    " w.name, g.winner_start_chance, g.winner_lowest_chance,"
    " EXISTS (SELECT 1 FROM records r WHERE r.game_id = g.id)"
    " FROM games g LEFT JOIN players w ON w.game_id = g.id AND w.seat = g.winner ");

History::GameRow rowOf(const QSqlQuery& q)
{
    History::GameRow row;
    row.id = q.value(0).toLongLong();
    row.started = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    row.ended = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs);
    row.twoDice = q.value(3).toBool();
    row.exactFinish = q.value(4).toBool();
    row.ending = q.value(5).toString();
    row.players = q.value(6).toInt();
    row.throws = static_cast<int>(q.value(7).toDouble());
    row.winner = q.value(8).toString();
    row.winnerStartChance = chanceOf(q.value(9));
    row.winnerLowestChance = chanceOf(q.value(10));
    row.watchable = q.value(11).toBool();
    return row;
}

// Quotes a field only when it holds a comma, a quote or a line break, doubling any quotes inside:
// He said "hi" becomes "He said ""hi""".
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

History::History(QString folder) : folder(std::move(folder))
{
    // The counter gives each object its own connection name (…-1, …-2), so two History objects
    // never share or replace one QSqlDatabase connection.
    static std::atomic<int> instances{0};
    connection = QStringLiteral("climbfall-history-%1").arg(++instances);
}

History::~History()
{
    // A History that never reached addDatabase has no connection to remove. The handle from
    // database() is a temporary that is gone by the end of its statement, so no handle is still
    // held when removeDatabase runs.
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
}

QString History::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString History::fileName() const
{
    return QDir(folder).filePath(QString::fromLatin1(databaseName));
}

void History::fail(const QString& what)
{
    // Only the first message is kept; later failures just keep broken set.
    broken = true;
    if (firstProblem.isEmpty())
        firstProblem = what;
}

bool History::open()
{
    // Checked before opened, so once any call has failed, even after a good open, every later call
    // returns false without touching the database.
    if (broken)
        return false;
    if (opened)
        return true;
    if (!QDir().mkpath(folder)) {
        fail(QObject::tr("The game history cannot be kept: the folder %1 cannot be made.").arg(folder));
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        fail(QObject::tr("The game history cannot be kept: Qt's SQLite driver is not installed."));
        return false;
    }
    // Reached at most once per object: a success sets opened, and any failure sets broken, either
    // of which returns earlier next time.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(fileName());
    // Another copy of the program writing at the same moment is waited for
    // briefly; longer would hold up the game's window.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    if (!db.open()) {
        fail(QObject::tr("The game history %1 cannot be opened: %2").arg(fileName(), db.lastError().text()));
        return false;
    }
    // A failed migration has already called fail(), so the file is not retried.
    opened = migrate();
    return opened;
}

bool History::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    const auto broke = [&](const QSqlQuery& query) {
        fail(QObject::tr("The game history %1 is damaged or locked: %2").arg(fileName(), query.lastError().text()));
        return false;
    };
    // SQLite turns foreign keys on per connection, so the ON DELETE CASCADE rules need this on
    // every open. user_version holds the schema version and is 0 in a new file.
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) || !q.exec(QStringLiteral("PRAGMA user_version"))
        || !q.next())
        return broke(q);
    int version = q.value(0).toInt();
    // A file from a newer schema is neither read nor changed: it may hold tables or columns this
    // code does not know.
    if (version > schemaVersion) {
        fail(QObject::tr("The game history %1 was written by a newer Climbfall; it is left as it is.").arg(fileName()));
        return false;
    }
    // Each step commits together with its new user_version, so an interrupted run leaves the file
    // at a whole earlier version. A new file goes 0 → 1 (games, players) → 2 (records).
    while (version < schemaVersion) {
        if (!db.transaction())
            return broke(q);
        for (const QString& statement : migrations[version])
            if (!q.exec(statement)) {
                db.rollback();
                return broke(q);
            }
        ++version;
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)) || !db.commit()) {
            db.rollback();
            return broke(q);
        }
    }
    return true;
}

// Seats are stored as the players' 1-based positions, which is what game.winner must name; a
// winner outside 1..players leaves every winner column NULL.
bool History::record(const PlayedGame& game, const QByteArray& gameRecord)
{
    if (!open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    const auto broke = [&] {
        // A failed transaction() or commit() leaves its error on the database rather than the
        // query, so that error is taken when the query has none. The rollback means a failed game
        // leaves no partial rows.
        const QString error = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
        db.rollback();
        fail(QObject::tr("The game history %1 could not be written: %2").arg(fileName(), error));
        return false;
    };
    if (!db.transaction())
        return broke();
    // With three players, winner 2 picks players[1]; winner 0, as in a stopped game, picks no one.
    const PlayerRecord* winner =
        game.winner >= 1 && game.winner <= static_cast<int>(game.players.size()) ? &game.players[game.winner - 1] : nullptr;
    q.prepare(QStringLiteral("INSERT INTO games (started, ended, two_dice, exact_finish, sound_on, ending, winner,"
                             " winner_start_chance, winner_lowest_chance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // UTC in ISO form with milliseconds sorts as text in time order, and rowOf parses it back.
    q.addBindValue(game.started.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(game.ended.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(int(game.twoDice));
    q.addBindValue(int(game.exactFinish));
    q.addBindValue(int(game.soundOn));
    q.addBindValue(game.end == PlayedGame::End::Won ? QStringLiteral("won") : QStringLiteral("stopped"));
    q.addBindValue(winner ? QVariant(game.winner) : QVariant());
    q.addBindValue(winner ? chance(winner->startChance) : QVariant());
    q.addBindValue(winner ? chance(winner->lowestChance) : QVariant());
    if (!q.exec())
        return broke();
    // The new games id (an INTEGER PRIMARY KEY, so the rowid), which the player and record rows
    // reference.
    const QVariant id = q.lastInsertId();
    q.prepare(QStringLiteral("INSERT INTO players (game_id, seat, name, colour, computer, throws, ladders, snakes,"
                             " start_chance, lowest_chance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (std::size_t i = 0; i < game.players.size(); ++i) {
        const PlayerRecord& p = game.players[i];
        q.addBindValue(id);
        q.addBindValue(static_cast<int>(i) + 1);
        q.addBindValue(p.name);
        q.addBindValue(p.colour);
        q.addBindValue(int(p.computer));
        q.addBindValue(p.throws);
        q.addBindValue(p.ladders);
        q.addBindValue(p.snakes);
        q.addBindValue(chance(p.startChance));
        q.addBindValue(chance(p.lowestChance));
        if (!q.exec())
            return broke();
    }
    // An empty record writes no records row, so the game reads back with watchable false, and
    // recordOf returns nothing for it.
    if (!gameRecord.isEmpty()) {
        q.prepare(QStringLiteral("INSERT INTO records (game_id, record) VALUES (?, ?)"));
        q.addBindValue(id);
        q.addBindValue(QString::fromUtf8(gameRecord));
        if (!q.exec())
            return broke();
    }
    if (!db.commit())
        return broke();
    return true;
}

QByteArray History::recordOf(qint64 gameId)
{
    if (!open())
        return {};
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare(QStringLiteral("SELECT record FROM records WHERE game_id = ?"));
    q.addBindValue(gameId);
    if (!q.exec()) {
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()));
        return {};
    }
    // No row gives an empty array; the text was stored from UTF-8 and is re-encoded to it here.
    return q.next() ? q.value(0).toString().toUtf8() : QByteArray();
}

// Any failed query gives back an empty Summary, dropping what was read before it.
History::Summary History::summary(int lastGames)
{
    Summary s;
    if (!open())
        return s;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    const auto broke = [&] {
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()));
        return Summary{};
    };
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM games")) || !q.next())
        return broke();
    s.games = q.value(0).toInt();
    // Wins are grouped by name, not by seat or game, so players who share a name share a count;
    // ties are ordered by name.
    if (!q.exec(QStringLiteral("SELECT w.name, COUNT(*) FROM games g JOIN players w"
                               " ON w.game_id = g.id AND w.seat = g.winner"
                               " GROUP BY w.name ORDER BY COUNT(*) DESC, w.name")))
        return broke();
    while (q.next())
        s.winsByName.append({q.value(0).toString(), q.value(1).toInt()});
    // Keeps the first row, if any; no row leaves the optional empty but still counts as success.
    const auto one = [&](const QString& tail, std::optional<GameRow>& into) {
        if (!q.exec(gameColumns + tail))
            return false;
        if (q.next())
            into = rowOf(q);
        return true;
    };
    const QString won = QStringLiteral("WHERE g.ending = 'won' ");
    // Column 8 is the throws total; ties go to the older game. The comeback leaves out winners
    // with no lowest chance and takes the one that stood lowest.
    if (!one(won + QStringLiteral("ORDER BY 8 DESC, g.id LIMIT 1"), s.longest)
        || !one(won + QStringLiteral("ORDER BY 8 ASC, g.id LIMIT 1"), s.shortest)
        || !one(won + QStringLiteral("AND g.winner_lowest_chance IS NOT NULL"
                                     " ORDER BY g.winner_lowest_chance ASC, g.id LIMIT 1"),
                s.comeback))
        return broke();
    // Newest first by id.
    if (!q.exec(gameColumns + QStringLiteral("ORDER BY g.id DESC LIMIT %1").arg(lastGames)))
        return broke();
    while (q.next())
        s.last.append(rowOf(q));
    return s;
}

// Writes one line per player, ordered by game and then seat, so a game with no players does not
// appear. NULL values become empty fields, including the winner column of a stopped game, where
// seat = NULL is NULL.
bool History::exportCsv(const QString& target)
{
    if (!open())
        return false;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec(QStringLiteral(
            "SELECT g.id, g.started, g.ended, g.two_dice, g.exact_finish, g.sound_on, g.ending,"
            " p.seat, p.name, p.colour, p.computer, p.throws, p.ladders, p.snakes, p.seat = g.winner,"
            " p.start_chance, p.lowest_chance"
            " FROM games g JOIN players p ON p.game_id = g.id ORDER BY g.id, p.seat"))) {
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()));
        return false;
    }
    // QSaveFile replaces the target only on commit(), so a failed write leaves any earlier file as
    // it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Seventeen names, matching the seventeen selected columns in order; lines end in CR LF.
    QByteArray text = "game,started,ended,two_dice,exact_finish,sound_on,ending,player,name,colour,computer,"
                      "throws,ladders,snakes,winner,start_chance,lowest_chance\r\n";
    while (q.next()) {
        QStringList fields;
        for (int c = 0; c < 17; ++c) {
            const QVariant value = q.value(c);
            fields << (value.isNull() ? QString() : csvField(value.toString()));
        }
        text += fields.join(u',').toUtf8() + "\r\n";
    }
    file.write(text);
    return file.commit();
}
