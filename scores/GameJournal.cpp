/*
 * Keeps the running game in a journal file so that a program that was killed can resume it. begin
 * writes the header and start line, add appends each input with its time moved back by `shift`,
 * finish adds an optional stop and the end line, and abandon drops the game. `written` mirrors
 * every line in memory, so the game survives even when the file cannot be written. A QLockFile
 * keeps a second copy of the program away from the journal. findUnfinished reads a leftover
 * journal: it discards one in which no game began, moves an unusable one aside, and returns a
 * playable one for resume, which rewrites the file whole.
 */
#include "GameJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <cstdio>

#include "Replay.h"

using namespace climbfall;

namespace {

const char* const journalName = "journal.climbfall";
const char* const lockName = "journal.lock";

// Converts to the local file-name encoding expected by std::rename and the record functions.
std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace

GameJournal::GameJournal(QString folder) : folder(std::move(folder)) {}

GameJournal::~GameJournal() = default;

QString GameJournal::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString GameJournal::fileName() const
{
    return QDir(folder).filePath(QString::fromLatin1(journalName));
}

bool GameJournal::lock()
{
    // A lock already held counts as success and is not taken twice.
    if (lockFile)
        return true;
    auto candidate = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(lockName)));
    // A lock is taken from a copy of the program only once that copy is
    // gone, however long ago it was taken.
    candidate->setStaleLockTime(0);
    // Does not wait: if another running copy holds the lock, this fails at once.
    if (!candidate->tryLock(0))
        return false;
    lockFile = std::move(candidate);
    return true;
}

void GameJournal::unlock()
{
    lockFile.reset();
}

std::optional<GameJournal::Unfinished> GameJournal::findUnfinished()
{
    // With no journal, or with the journal locked by another copy, there is nothing to resume.
    if (!QFile::exists(fileName()) || !lock())
        return std::nullopt;
    Unfinished found;
    QFile journal(fileName());
    QByteArray text;
    if (journal.open(QIODevice::ReadOnly))
        text = journal.read(static_cast<qint64>(record::maxRecordBytes) + 1);
    if (!journal.isOpen() || journal.error() != QFileDevice::NoError) {
        found.problem = {record::Problem::Kind::Unreadable, 0, journal.errorString().toStdString()};
    } else {
        record::ReadResult read = record::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                               record::Reading::Journal, CLIMBFALL_VERSION);
        // Left by a program stopped while it began a game: no game began.
        const bool nothingBegun = read.record ? read.record->inputs.empty()
                                              : read.problem.kind == record::Problem::Kind::Truncated && read.problem.line <= 1;
        if (nothingBegun) {
            discard();
            return std::nullopt;
        }
        if (read.record) {
            // A record that reads well but does not replay to its own faces is not offered.
            if (std::optional<record::Problem> problem = record::checkPlayable(*read.record))
                found.problem = *problem;
            else
                found.record = std::move(read.record);
        } else {
            found.problem = read.problem;
        }
    }
    // An unusable journal is moved aside and its lock released. A playable one keeps the lock for
    // resume.
    if (!found.record) {
        qWarning("The journal of an unfinished game cannot be played: %s", record::describe(found.problem).c_str());
        found.keptAs = keepAside();
        unlock();
    }
    return found;
}

QString GameJournal::keepAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    for (int k = 0;; ++k) {
        aside = QDir(folder).filePath(QStringLiteral("journal-refused-%1%2.climbfall")
                                          .arg(stamp, k ? QStringLiteral("-%1").arg(k) : QString()));
        if (!QFile::exists(aside))
            break;
    }
    if (!QFile::rename(fileName(), aside))
        return fileName();  // left where it is; asked about again next time
    // The folder is synced after every rename, create or removal made here.
    record::syncFolder(local(folder));
    return aside;
}

void GameJournal::discard()
{
    // The file is closed before it is removed.
    file.close();
    QFile::remove(fileName());
    record::syncFolder(local(folder));
    unlock();
}

bool GameJournal::resume(const record::Record& record, Millis gameShift)
{
    // Later inputs are shifted by gameShift in add and finish, so times continue on the record's
    // own clock.
    shift = gameShift;
    // Rebuilding through the writer restores its chain and input count, so the next line chains
    // on.
    std::string text = writer.header(record.header);
    for (const record::Input& input : record.inputs)
        text += writer.input(input);
    written = QByteArray::fromStdString(text);
    // Recording starts before the lock is taken, so the game is kept in memory even without a
    // file.
    recording = true;
    if (!lock())
        return false;
    // Written anew beside it and put in its place, so that a journal is whole
    // at every moment, and the half-written line a killed program may have
    // left is gone before the next input follows.
    const QString fresh = fileName() + QStringLiteral(".new");
    record::DurableFile replacement;
    // Each step runs only if the one before it succeeded.
    const bool replaced = replacement.open(local(fresh), true) && replacement.append(text)
                          && std::rename(local(fresh).c_str(), local(fileName()).c_str()) == 0
                          && record::syncFolder(local(folder));
    replacement.close();
    if (!replaced || !file.open(local(fileName()), false)) {
        qWarning("The journal %s cannot be written: the game goes on unrecorded", qUtf8Printable(fileName()));
        // Removes the leftover copy. discard then removes the journal and releases the lock, while
        // recording stays on.
        QFile::remove(fresh);
        discard();
        return false;
    }
    return true;
}

bool GameJournal::begin(const record::Header& header, Millis t)
{
    // Any game still being recorded is dropped first, and its file removed.
    abandon();
    shift = 0;
    recording = true;
    std::string text = writer.header(header);
    text += writer.input({.t = t, .type = record::InputType::Start});
    written = QByteArray::fromStdString(text);
    // Without a file the game is still kept here, to be saved or put into the history.
    if (!QDir().mkpath(folder) || !lock())
        return false;
    if (!file.open(local(fileName()), true) || !file.append(text)) {
        qWarning("The journal %s cannot be written: the game goes on unrecorded", qUtf8Printable(fileName()));
        discard();
        return false;
    }
    return true;
}

void GameJournal::add(const record::Input& input)
{
    if (!recording)
        return;
    record::Input shifted = input;
    // For example, an input at 9000 with a shift of 4000 is written at 5000.
    shifted.t -= shift;
    const std::string line = writer.input(shifted);
    written += QByteArray::fromStdString(line);
    // Once the file is closed, lines go only to `written`.
    if (file.isOpen() && !file.append(line)) {
        qWarning("The journal %s cannot be written: the game goes on unrecorded", qUtf8Printable(fileName()));
        discard();
    }
}

// abandon removes the journal file, and lastGame keeps the finished text for gameSoFar.
QByteArray GameJournal::finish(std::optional<Millis> stoppedAt)
{
    if (!recording)
        return {};
    QByteArray whole = written;
    if (stoppedAt)
        whole += QByteArray::fromStdString(writer.input({.t = *stoppedAt - shift, .type = record::InputType::Stop}));
    whole += QByteArray::fromStdString(writer.end());
    abandon();
    lastGame = whole;
    return whole;
}

QByteArray GameJournal::gameSoFar() const
{
    // Outside a game this returns the last finished game, or an empty array before any.
    if (!recording)
        return lastGame;
    record::Writer ending = writer;  // the journal's own chain goes on with the next input
    return written + QByteArray::fromStdString(ending.end());
}

void GameJournal::abandon()
{
    // Only an open file is discarded; a game kept only in memory leaves the disk alone.
    if (recording && file.isOpen())
        discard();
    recording = false;
    written.clear();
}
