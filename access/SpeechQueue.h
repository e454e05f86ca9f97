// The order of spoken sentences: one at a time, never over each other. When
// sentences pile up faster than they can be spoken, the oldest waiting ones
// are dropped: by the time their turn came they would describe a board that
// has moved on.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class SpeechQueue {
public:
    // `speak` starts a sentence; the caller reports its end with finished().
    explicit SpeechQueue(std::function<void(const QString&)> speak, int mostWaiting = 2);

    void add(const QString& sentence);
    void finished();
    void clear();  // what waits is dropped; the sentence being spoken ends on its own
    bool speaking() const { return busy; }
    QStringList waiting() const { return queue; }

private:
    void speakNext();

    std::function<void(const QString&)> speak;
    int mostWaiting;
    QStringList queue;
    bool busy = false;
};
