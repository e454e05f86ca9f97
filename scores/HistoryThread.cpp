/*
 * Runs a History on a thread of its own and turns each request into a queued job there, answered
 * by a signal back on this object's thread. The constructor starts the thread and keeps the file
 * name so that fileName() never touches the History. Every request goes through ask(): the work
 * runs on `thread` against the one History, one job at a time, and its result is posted back here.
 * Jobs and answers therefore keep the order they were asked in. The destructor queues a last job
 * that destroys the History and ends the thread, so all earlier writes finish first.
 */
#include "HistoryThread.h"

#include <utility>

HistoryThread::HistoryThread(QString folder, int busyTimeoutMs, QObject* parent)
    : QObject(parent), worker(new QObject), history(std::make_unique<History>(std::move(folder), busyTimeoutMs))
{
    // Copied here so fileName() can be read from the caller's thread while `history` is busy on
    // its own.
    file = history->fileName();
    thread.setObjectName(QStringLiteral("history"));
    // The worker has no parent, so it can be moved; once the thread has finished, deleteLater
    // disposes of it.
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start(QThread::LowPriority);
}

HistoryThread::~HistoryThread()
{
    // After everything asked before; the database's connection closes on
    // the thread that opened it.
    closing = true;
    QMetaObject::invokeMethod(worker, [this] {
        history.reset();
        QThread::currentThread()->quit();
    });
    // Blocks until the last job has run, so every write queued before it has been tried.
    thread.wait();
}

template <class Work, class Answer>
void HistoryThread::ask(Work work, Answer answer)
{
    // The worker lives on `thread`, so this call queues the job there.
    QMetaObject::invokeMethod(worker, [this, work = std::move(work), answer = std::move(answer)]() mutable {
        auto result = work(*history);
        // Dropped with the events of this object if it is gone meanwhile.
        QMetaObject::invokeMethod(
            this, [answer = std::move(answer), result = std::move(result)] { answer(result); }, Qt::QueuedConnection);
    });
}

void HistoryThread::record(const PlayedGame& game)
{
    ask(
        [game](History& h) {
            const bool written = h.record(game);
            // The problem is read on the same thread straight after the write, so it describes
            // this write.
            return std::pair(written, h.problem());
        },
        [this](const std::pair<bool, QString>& result) { emit recorded(result.first, result.second); });
}

void HistoryThread::readSummary(int lastGames, int leaders)
{
    ask([this, lastGames, leaders](History& h) { return closing ? History::Summary{} : h.summary(lastGames, leaders); },
        [this](const History::Summary& summary) { emit summaryRead(summary); });
}

void HistoryThread::readOlderGames(qint64 beforeId, int count)
{
    ask(
        [this, beforeId, count](History& h) {
            QList<History::GameRow> games = closing ? QList<History::GameRow>{} : h.olderGames(beforeId, count);
            // beforeId travels back with the rows so the receiver can drop an answer to a page it
            // no longer shows.
            return std::pair(std::move(games), h.problem());
        },
        [this, beforeId](const std::pair<QList<History::GameRow>, QString>& result) {
            emit olderGamesRead(beforeId, result.first, result.second);
        });
}

void HistoryThread::settleResumable(bool resumed)
{
    // Nothing is reported back; the empty answer only completes the round trip.
    ask([resumed](History& h) { return h.settleResumable(resumed); }, [](bool) {});
}

void HistoryThread::readRecord(qint64 gameId)
{
    ask([this, gameId](History& h) { return closing ? QByteArray() : h.recordOf(gameId); },
        [this, gameId](const QByteArray& record) { emit recordRead(gameId, record); });
}

void HistoryThread::exportCsv(const QString& target)
{
    ask(
        [target](History& h) {
            const bool written = h.exportCsv(target);
            return std::pair(written, h.problem());
        },
        [this, target](const std::pair<bool, QString>& result) { emit exported(target, result.first, result.second); });
}
