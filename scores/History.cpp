/*
 * Keeps every finished game in an SQLite file in the user's data folder and answers the statistics
 * screens from it. Each public call first goes through open(), which makes the folder, opens this
 * object's own connection and runs migrate(). If open() fails, fail() notes why and the call
 * returns false or nothing. Games to record wait in `pending` and are written one transaction
 * each, so a game that meets a busy or failing database is tried again at the next record() or
 * summary(). Triggers made by the migrations keep the totals, wins and dice tables current, so
 * summary() reads counts without scanning the games.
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
    // The totals the statistics show, kept up to date by the database itself
    // as games go in, and the indexes that find the longest, shortest and
    // comeback games without reading them all.
    {
        QStringLiteral("ALTER TABLE games ADD COLUMN throws INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("UPDATE games SET throws = COALESCE((SELECT SUM(throws) FROM players WHERE game_id = games.id), 0)"),
        QStringLiteral("CREATE TRIGGER throws_counted AFTER INSERT ON players BEGIN"
                       " UPDATE games SET throws = throws + NEW.throws WHERE id = NEW.game_id; END"),
        QStringLiteral("CREATE INDEX games_won_by_throws ON games (throws, id) WHERE ending = 'won'"),
        QStringLiteral("CREATE INDEX games_won_by_lowest_chance ON games (winner_lowest_chance, id)"
                       " WHERE ending = 'won' AND winner_lowest_chance IS NOT NULL"),
        QStringLiteral("CREATE TABLE totals (games INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO totals SELECT COUNT(*) FROM games"),
        QStringLiteral("CREATE TRIGGER game_counted AFTER INSERT ON games BEGIN UPDATE totals SET games = games + 1; END"),
        QStringLiteral("CREATE TRIGGER game_uncounted AFTER DELETE ON games BEGIN UPDATE totals SET games = games - 1; END"),
        QStringLiteral("CREATE TABLE wins (name TEXT PRIMARY KEY, count INTEGER NOT NULL) WITHOUT ROWID"),
        QStringLiteral("INSERT INTO wins SELECT w.name, COUNT(*) FROM games g JOIN players w"
                       " ON w.game_id = g.id AND w.seat = g.winner GROUP BY w.name"),
        QStringLiteral("CREATE INDEX wins_by_count ON wins (count DESC, name)"),
        QStringLiteral("CREATE TRIGGER win_counted AFTER INSERT ON players"
                       " WHEN NEW.seat = (SELECT winner FROM games WHERE id = NEW.game_id) BEGIN"
                       " INSERT INTO wins (name, count) VALUES (NEW.name, 1)"
                       " ON CONFLICT (name) DO UPDATE SET count = count + 1; END"),
    },
    // Each game's record, from which it is watched again.
    {
        QStringLiteral("CREATE TABLE records ("
                       " game_id INTEGER PRIMARY KEY REFERENCES games (id) ON DELETE CASCADE,"
                       " record TEXT NOT NULL)"),
    },
    // A game left by Exit that the next start may still resume: it goes when
    // resumed (the resumed game comes in whole at its end), and stays a
    // stopped game otherwise.
    {
        QStringLiteral("ALTER TABLE games ADD COLUMN resumable INTEGER NOT NULL DEFAULT 0"),
    },
    // How often each face came up on each player's dice, from this version
    // on (the games before did not count them), with the totals per name
    // and of everyone that the statistics show, kept by the database itself
    // as games come in and go (a game resumed goes, and comes in again whole).
    {
        QStringLiteral("CREATE TABLE faces ("
                       " game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
                       " seat INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " face1 INTEGER NOT NULL, face2 INTEGER NOT NULL, face3 INTEGER NOT NULL,"
                       " face4 INTEGER NOT NULL, face5 INTEGER NOT NULL, face6 INTEGER NOT NULL,"
                       " PRIMARY KEY (game_id, seat))"),
        QStringLiteral("CREATE TABLE dice ("
                       " name TEXT PRIMARY KEY,"
                       " dice INTEGER NOT NULL,"
                       " face1 INTEGER NOT NULL, face2 INTEGER NOT NULL, face3 INTEGER NOT NULL,"
                       " face4 INTEGER NOT NULL, face5 INTEGER NOT NULL, face6 INTEGER NOT NULL) WITHOUT ROWID"),
        QStringLiteral("CREATE INDEX dice_by_count ON dice (dice DESC, name)"),
        QStringLiteral("ALTER TABLE totals ADD COLUMN face1 INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE totals ADD COLUMN face2 INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE totals ADD COLUMN face3 INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE totals ADD COLUMN face4 INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE totals ADD COLUMN face5 INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE totals ADD COLUMN face6 INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("CREATE TRIGGER faces_counted AFTER INSERT ON faces BEGIN"
                       " INSERT INTO dice (name, dice, face1, face2, face3, face4, face5, face6) VALUES (NEW.name,"
                       " NEW.face1 + NEW.face2 + NEW.face3 + NEW.face4 + NEW.face5 + NEW.face6,"
                       " NEW.face1, NEW.face2, NEW.face3, NEW.face4, NEW.face5, NEW.face6)"
                       " ON CONFLICT (name) DO UPDATE SET dice = dice + excluded.dice,"
                       " face1 = face1 + excluded.face1, face2 = face2 + excluded.face2,"
                       " face3 = face3 + excluded.face3, face4 = face4 + excluded.face4,"
                       " face5 = face5 + excluded.face5, face6 = face6 + excluded.face6;"
                       " UPDATE totals SET face1 = face1 + NEW.face1, face2 = face2 + NEW.face2,"
                       " face3 = face3 + NEW.face3, face4 = face4 + NEW.face4,"
                       " face5 = face5 + NEW.face5, face6 = face6 + NEW.face6; END"),
        QStringLiteral("CREATE TRIGGER faces_uncounted AFTER DELETE ON faces BEGIN"
                       " UPDATE dice SET dice = dice - (OLD.face1 + OLD.face2 + OLD.face3 + OLD.face4 + OLD.face5"
                       " + OLD.face6), face1 = face1 - OLD.face1, face2 = face2 - OLD.face2,"
                       " face3 = face3 - OLD.face3, face4 = face4 - OLD.face4,"
                       " face5 = face5 - OLD.face5, face6 = face6 - OLD.face6 WHERE name = OLD.name;"
                       " UPDATE totals SET face1 = face1 - OLD.face1, face2 = face2 - OLD.face2,"
                       " face3 = face3 - OLD.face3, face4 = face4 - OLD.face4,"
                       " face5 = face5 - OLD.face5, face6 = face6 - OLD.face6; END"),
    },
};
// migrate() runs migrations[version] for each version below schemaVersion, so a file at
// user_version 2 runs steps 2, 3 and 4 and ends at 5. Raising schemaVersion without a new step
// stops the build here instead of reading past the list.
static_assert(History::schemaVersion == 5, "a new schema version needs its migration step");

// A negative chance, which PlayerRecord uses for "never worked out", is stored as NULL; any other
// value is stored as it is.
QVariant chance(double value)
{
    return value < 0 ? QVariant() : QVariant(value);
}

// The reverse of chance(): NULL reads back as -1, so a GameRow keeps the same "never worked out"
// mark as a PlayerRecord.
double chanceOf(const QVariant& value)
{
    return value.isNull() ? -1 : value.toDouble();
}

// The columns of one game, as rowOf reads them.
const QString gameColumns = QStringLiteral(
    "SELECT g.id, g.started, g.ended, g.two_dice, g.exact_finish, g.ending,"
    " (SELECT COUNT(*) FROM players WHERE game_id = g.id), g.throws,"
    " w.name, g.winner_start_chance, g.winner_lowest_chance,"
    " EXISTS (SELECT 1 FROM records r WHERE r.game_id = g.id), g.resumable"
    " FROM games g LEFT JOIN players w ON w.game_id = g.id AND w.seat = g.winner ");

// Another program holds the database: worth trying again later.
bool busy(const QSqlError& error)
{
    bool ok = false;
    // SQLite's extended error codes carry the primary code in their low byte, so the mask lets an
    // extended busy or locked code match too. A code that is not a number leaves ok false and
    // counts as not busy.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);  // SQLITE_BUSY, SQLITE_LOCKED
}

// Reads a query that begins with gameColumns, by position, so these indexes must follow that
// SELECT. `winner` is empty when the LEFT JOIN finds no seat, as for a stopped game, and
// `watchable` says a record is stored.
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
    row.throws = q.value(7).toInt();
    row.winner = q.value(8).toString();
    row.winnerStartChance = chanceOf(q.value(9));
    row.winnerLowestChance = chanceOf(q.value(10));
    row.watchable = q.value(11).toBool();
    row.resumable = q.value(12).toBool();
    return row;
}

// Quotes a field only when it holds a comma, a double quote or a line break, doubling the quotes
// inside: a"b,c becomes "a""b,c".
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

// A process-wide counter names each connection (climbfall-history-1, then -2), so two History
// objects never share or remove each other's connection. Nothing is opened here.
History::History(QString folder, int busyTimeoutMs) : folder(std::move(folder)), busyTimeoutMs(busyTimeoutMs)
{
    static std::atomic<int> instances{0};
    connection = QStringLiteral("climbfall-history-%1").arg(++instances);
}

// Closes and removes the connection only if open() added it; passing false fetches it without
// opening it.
History::~History()
{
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

// A lasting failure makes every later open() return false at once for this object's life. A
// passing one only keeps the message, which writePending() clears after a later success. A passing
// call never clears an earlier lasting one.
void History::fail(const QString& what, bool lasting)
{
    unusable = unusable || lasting;
    currentProblem = what;
}

// After migrate() succeeds, `opened` makes each later call return at once. After a passing failure
// `opened` stays false, so the next call tries again.
bool History::open()
{
    if (unusable)
        return false;
    if (opened)
        return true;
    if (!QDir().mkpath(folder)) {
        fail(QObject::tr("The game history cannot be kept: the folder %1 cannot be made.").arg(folder), false);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        fail(QObject::tr("The game history cannot be kept: Qt's SQLite driver is not installed."), true);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(connection)
                          ? QSqlDatabase::database(connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (!db.isOpen()) {
        db.setDatabaseName(fileName());
        // Another copy of the program writing at the same moment is waited
        // for; this runs on a thread of its own, so no game timer waits too.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open()) {
            fail(QObject::tr("The game history %1 cannot be opened: %2").arg(fileName(), db.lastError().text()), false);
            return false;
        }
    }
    // The file can open and migrate() still fail, as when busy. The connection stays open, and the
    // next open() goes straight to migrate().
    opened = migrate();
    return opened;
}

bool History::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    // Busy: tried again at the next use. Anything else: damaged, left alone.
    const auto broke = [&](const QSqlError& error) {
        fail(QObject::tr("The game history %1 is damaged or locked: %2").arg(fileName(), error.text()), !busy(error));
        return false;
    };
    // SQLite turns foreign keys off for each new connection, and the ON DELETE CASCADE clauses act
    // only with them on. So this runs at every open, whether or not a step is due.
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) || !q.exec(QStringLiteral("PRAGMA user_version"))
        || !q.next())
        return broke(q.lastError());
    int version = q.value(0).toInt();
    // A newer schema is refused for good instead of being written to, since it may hold tables and
    // triggers this code does not know.
    if (version > schemaVersion) {
        fail(QObject::tr("The game history %1 was written by a newer Climbfall; it is left as it is.").arg(fileName()),
             true);
        return false;
    }
    while (version < schemaVersion) {
        if (!db.transaction())
            return broke(db.lastError());
        for (const QString& statement : migrations[version])
            if (!q.exec(statement)) {
                const QSqlError error = q.lastError();
                db.rollback();
                return broke(error);
            }
        ++version;
        // The new version is set in the same transaction as its step, so both commit or roll back
        // together. A failure leaves the file at the last committed version, and the next run does
        // not repeat a step that was already applied.
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version))) {
            const QSqlError error = q.lastError();
            db.rollback();
            return broke(error);
        }
        if (!db.commit()) {
            const QSqlError error = db.lastError();
            db.rollback();
            return broke(error);
        }
    }
    return true;
}

// The game is queued before the write is tried, so one that cannot be written now waits in memory.
// Only the newest pendingLimit games are kept: with a limit of 3 and four waiting, the oldest is
// dropped.
bool History::record(const PlayedGame& game)
{
    pending.append(game);
    while (pending.size() > pendingLimit)
        pending.removeFirst();
    return writePending();
}

bool History::writePending()
{
    if (!open())
        return false;
    // Games go in oldest first, and each leaves the queue only after its commit. The first failure
    // stops the loop and keeps that game and those after it in order.
    while (!pending.isEmpty()) {
        if (!write(pending.first()))
            return false;
        pending.removeFirst();
    }
    currentProblem.clear();
    return true;
}

// The games row goes in before its players and faces rows. They refer to its id, and the
// win_counted trigger looks up the winner in it as each player row arrives.
bool History::write(const PlayedGame& game)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    const auto broke = [&] {
        // When transaction() or commit() failed, the query holds no error, so the connection's
        // error is used.
        const QString error = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
        db.rollback();
        // Kept to be tried again; what the file holds can still be read.
        fail(QObject::tr("The game history %1 could not be written: %2").arg(fileName(), error), false);
        return false;
    };
    if (!db.transaction())
        return broke();
    // A winner outside 1..players, such as 0 for a stopped game, means the three winner columns go
    // in as NULL.
    const PlayerRecord* winner =
        game.winner >= 1 && game.winner <= static_cast<int>(game.players.size()) ? &game.players[game.winner - 1] : nullptr;
    q.prepare(QStringLiteral("INSERT INTO games (started, ended, two_dice, exact_finish, sound_on, ending, winner,"
                             " winner_start_chance, winner_lowest_chance, resumable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(game.started.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(game.ended.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(int(game.twoDice));
    q.addBindValue(int(game.exactFinish));
    q.addBindValue(int(game.soundOn));
    q.addBindValue(game.end == PlayedGame::End::Won ? QStringLiteral("won") : QStringLiteral("stopped"));
    q.addBindValue(winner ? QVariant(game.winner) : QVariant());
    q.addBindValue(winner ? chance(winner->startChance) : QVariant());
    q.addBindValue(winner ? chance(winner->lowestChance) : QVariant());
    // Only a stopped game is stored as resumable; a won game with the flag set is stored with 0.
    q.addBindValue(int(game.resumable && game.end == PlayedGame::End::Stopped));
    if (!q.exec())
        return broke();
    const QVariant id = q.lastInsertId();
    q.prepare(QStringLiteral("INSERT INTO players (game_id, seat, name, colour, computer, throws, ladders, snakes,"
                             " start_chance, lowest_chance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Seats count from 1, since players[0] is player 1, so a seat matches games.winner.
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
    q.prepare(QStringLiteral("INSERT INTO faces (game_id, seat, name, face1, face2, face3, face4, face5, face6)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (std::size_t i = 0; i < game.players.size(); ++i) {
        const PlayerRecord& p = game.players[i];
        q.addBindValue(id);
        q.addBindValue(static_cast<int>(i) + 1);
        q.addBindValue(p.name);
        // Six counts, bound in order to face1..face6. The faces_counted trigger adds them to this
        // name's dice row and to totals.
        for (const long long count : p.faces)
            q.addBindValue(count);
        if (!q.exec())
            return broke();
    }
    // An empty record means none was kept: no records row is written, and the game reads back as
    // not watchable.
    if (!game.record.isEmpty()) {
        q.prepare(QStringLiteral("INSERT INTO records (game_id, record) VALUES (?, ?)"));
        q.addBindValue(id);
        q.addBindValue(QString::fromUtf8(game.record));
        if (!q.exec())
            return broke();
    }
    if (!db.commit())
        return broke();
    return true;
}

// An empty result means either that the game has no record or that the read failed. In the second
// case fail() has kept the reason.
QByteArray History::recordOf(qint64 gameId)
{
    if (!open())
        return {};
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare(QStringLiteral("SELECT record FROM records WHERE game_id = ?"));
    q.addBindValue(gameId);
    if (!q.exec()) {
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()), false);
        return {};
    }
    return q.next() ? q.value(0).toString().toUtf8() : QByteArray();
}

// Settles the games left by Exit once the start-up question is answered. If the game is resumed,
// they go from the queue and the file: the cascade removes their rows and the triggers take them
// out of the game and dice totals, because the resumed game comes in whole at its end. Otherwise
// they stay as ordinary stopped games.
bool History::settleResumable(bool resumed)
{
    // The queue is settled before open(), so the choice holds even when the file cannot be reached
    // now.
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->resumable && resumed) {
            it = pending.erase(it);
        } else {
            it->resumable = false;
            ++it;
        }
    }
    if (!open())
        return false;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec(resumed ? QStringLiteral("DELETE FROM games WHERE resumable = 1")
                        : QStringLiteral("UPDATE games SET resumable = 0 WHERE resumable = 1"))) {
        fail(QObject::tr("The game history %1 could not be written: %2").arg(fileName(), q.lastError().text()), false);
        return false;
    }
    return true;
}

// On any read error everything gathered so far is dropped and only `problem` comes back.
History::Summary History::summary(int lastGames, int leaders)
{
    Summary s;
    // Games still waiting to be written go in first, when they can.
    if (!pending.isEmpty())
        writePending();
    if (!open()) {
        s.problem = currentProblem;
        return s;
    }
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    const auto broke = [&] {
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()), false);
        return Summary{.problem = currentProblem};
    };
    if (!q.exec(QStringLiteral("SELECT games FROM totals")) || !q.next())
        return broke();
    s.games = q.value(0).toInt();
    // Through the index of the games won, which holds nothing else.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM games WHERE ending = 'won'")) || !q.next())
        return broke();
    s.won = q.value(0).toInt();
    // One more than `leaders` is fetched just to learn whether more exist: with leaders 5 and six
    // rows back, moreWinners is true and the sixth row is removed.
    if (!q.exec(QStringLiteral("SELECT name, count FROM wins WHERE count > 0 ORDER BY count DESC, name LIMIT %1")
                    .arg(leaders + 1)))
        return broke();
    while (q.next())
        s.winsByName.append({q.value(0).toString(), q.value(1).toInt()});
    s.moreWinners = s.winsByName.size() > leaders;
    if (s.moreWinners)
        s.winsByName.removeLast();
    // `into` stays empty when no game matches, as before any win; only a failed query counts as an
    // error.
    const auto one = [&](const QString& tail, std::optional<GameRow>& into) {
        if (!q.exec(gameColumns + tail))
            return false;
        if (q.next())
            into = rowOf(q);
        return true;
    };
    const QString won = QStringLiteral("WHERE g.ending = 'won' ");
    if (!one(won + QStringLiteral("ORDER BY g.throws DESC, g.id LIMIT 1"), s.longest)
        || !one(won + QStringLiteral("ORDER BY g.throws ASC, g.id LIMIT 1"), s.shortest)
        || !one(won + QStringLiteral("AND g.winner_lowest_chance IS NOT NULL"
                                     " ORDER BY g.winner_lowest_chance ASC, g.id LIMIT 1"),
                s.comeback))
        return broke();
    if (!q.exec(gameColumns + QStringLiteral("ORDER BY g.id DESC LIMIT %1").arg(lastGames)))
        return broke();
    while (q.next())
        s.last.append(rowOf(q));
    // Everyone's dice, then the players who threw the most.
    const auto faces = [&](int firstColumn) {
        climbfall::FaceCounts counts{};
        for (int f = 0; f < 6; ++f)
            counts[static_cast<std::size_t>(f)] = q.value(firstColumn + f).toLongLong();
        return counts;
    };
    if (!q.exec(QStringLiteral("SELECT face1, face2, face3, face4, face5, face6 FROM totals")) || !q.next())
        return broke();
    // The first entry, with an empty name, is everyone's total; the per-name rows follow, those
    // with the most dice first.
    s.dice.append({QString(), faces(0)});
    if (!q.exec(QStringLiteral("SELECT name, face1, face2, face3, face4, face5, face6 FROM dice WHERE dice > 0"
                               " ORDER BY dice DESC, name LIMIT %1")
                    .arg(leaders + 1)))
        return broke();
    while (q.next())
        s.dice.append({q.value(0).toString(), faces(1)});
    // The totals entry makes the list one longer than the names: with leaders 5, seven entries
    // mean a sixth name was found, and it is removed.
    s.moreDice = s.dice.size() > leaders + 1;
    if (s.moreDice)
        s.dice.removeLast();
    s.problem = currentProblem;
    return s;
}

// Returns the `count` games just below beforeId, newest first, so passing the last id shown gives
// the next page. An empty list means either no older games or a failure that fail() has kept.
QList<History::GameRow> History::olderGames(qint64 beforeId, int count)
{
    QList<GameRow> rows;
    if (!open())
        return rows;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare(gameColumns + QStringLiteral("WHERE g.id < ? ORDER BY g.id DESC LIMIT ?"));
    q.addBindValue(beforeId);
    q.addBindValue(count);
    if (!q.exec()) {
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()), false);
        return rows;
    }
    while (q.next())
        rows.append(rowOf(q));
    return rows;
}

// Writes one line per player of every game, ordered by game and seat, through a QSaveFile, so the
// target is replaced only if commit() succeeds. NULL values, such as a chance never worked out or
// the winner test in a game with no winner, become empty fields.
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
        fail(QObject::tr("The game history %1 cannot be read: %2").arg(fileName(), q.lastError().text()), false);
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "game,started,ended,two_dice,exact_finish,sound_on,ending,player,name,colour,computer,"
                      "throws,ladders,snakes,winner,start_chance,lowest_chance\r\n";
    while (q.next()) {
        QStringList fields;
        // 17 is the number of columns in the SELECT above and of names in the header line; all
        // three must change together.
        for (int c = 0; c < 17; ++c) {
            const QVariant value = q.value(c);
            fields << (value.isNull() ? QString() : csvField(value.toString()));
        }
        text += fields.join(u',').toUtf8() + "\r\n";
    }
    file.write(text);
    return file.commit();
}
