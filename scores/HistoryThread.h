// The game history's database on a thread of its own: the game's window
// never waits for the disk, for another program's lock or for a large
// history. Each request is answered by a signal, in the order asked.
#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

#include "History.h"

class HistoryThread : public QObject {
    Q_OBJECT

public:
    explicit HistoryThread(QString folder, int busyTimeoutMs = History::defaultBusyTimeoutMs, QObject* parent = nullptr);
    // Finishes what was asked first: a game still to be written goes in if
    // it can, an export is completed; what was only to be shown is dropped.
    ~HistoryThread() override;

    QString fileName() const { return file; }

    void record(const PlayedGame& game);
    void readSummary(int lastGames, int leaders);
    void readOlderGames(qint64 beforeId, int count);
    void exportCsv(const QString& fileName);
    void readRecord(qint64 gameId);
    // What became of the game left by Exit: resumed, or given up.
    void settleResumable(bool resumed);

signals:
    void recorded(bool written, const QString& problem);
    void summaryRead(const History::Summary& summary);
    void olderGamesRead(qint64 beforeId, const QList<History::GameRow>& games, const QString& problem);
    void exported(const QString& fileName, bool written, const QString& problem);
    // Empty when the game has no record kept.
    void recordRead(qint64 gameId, const QByteArray& record);

private:
    // Runs `work` on the database's thread, then `answer` with its result here.
    template <class Work, class Answer>
    void ask(Work work, Answer answer);

    QString file;
    QThread thread;
    QObject* worker;                   // lives on `thread`
    std::atomic<bool> closing = false;
    std::unique_ptr<History> history;  // used and destroyed on `thread` only
};
