/*
 * Keeps the waiting sentences and a busy flag. add() starts speaking when idle, and finished()
 * clears busy and starts the next sentence.
 */
#include "SpeechQueue.h"

SpeechQueue::SpeechQueue(std::function<void(const QString&)> speak, int mostWaiting)
    : speak(std::move(speak)), mostWaiting(std::max(0, mostWaiting))
{
}

void SpeechQueue::add(const QString& sentence)
{
    queue << sentence;
    // While busy, only the newest mostWaiting sentences are kept. With 2 already waiting, adding a
    // third drops the oldest.
    while (queue.size() > mostWaiting && busy)
        queue.removeFirst();
    if (!busy)
        speakNext();
}

void SpeechQueue::finished()
{
    busy = false;
    speakNext();
}

void SpeechQueue::clear()
{
    queue.clear();
}

void SpeechQueue::speakNext()
{
    if (queue.isEmpty())
        return;
    busy = true;
    speak(queue.takeFirst());
}
