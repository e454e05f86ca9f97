/*
 * Sentences pass the enabled flag into a SpeechQueue, which calls speak() one at a time. The
 * engine's Ready or Error state reports the end of each sentence back to the queue.
 */
#include "Speaker.h"

#include <QTextToSpeech>

Speaker::Speaker(QObject* parent) : QObject(parent), queue([this](const QString& s) { speak(s); }) {}

bool Speaker::available()
{
    static const bool any = !QTextToSpeech::availableEngines().isEmpty();
    return any;
}

void Speaker::setEnabled(bool enable)
{
    // Switching on without any engine leaves the speaker off.
    on = enable && available();
    if (!on)
        queue.clear();
}

void Speaker::say(const QString& sentence)
{
    if (on)
        queue.add(sentence);
}

void Speaker::speak(const QString& sentence)
{
    if (!engine) {
        engine = new QTextToSpeech(this);
        connect(engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                queue.finished();
        });
    }
    if (engine->state() == QTextToSpeech::Error) {
        queue.finished();  // nothing will be heard; keep the queue from waiting for ever
        return;
    }
    engine->say(sentence);
}
