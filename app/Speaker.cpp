/*
 * Speaks sentences one at a time. Each sentence goes through a queue whose callback is speak, and
 * the queue moves on when the engine reports Ready or Error. With speech switched off, or no
 * engine available, nothing is queued.
 */
#include "Speaker.h"

#ifdef CLIMBFALL_HAVE_SPEECH
#include <QTextToSpeech>
#endif

Speaker::Speaker(QObject* parent) : QObject(parent), queue([this](const QString& s) { speak(s); }) {}

bool Speaker::available()
{
#ifdef CLIMBFALL_HAVE_SPEECH
    // The list of engines is asked for once per run.
    static const bool any = !QTextToSpeech::availableEngines().isEmpty();
    return any;
#else
    return false;
#endif
}

void Speaker::setEnabled(bool enable)
{
    // Switching off also drops the sentences still waiting.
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
#ifdef CLIMBFALL_HAVE_SPEECH
    // The engine is created with the first sentence spoken.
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
#else
    Q_UNUSED(sentence);
    // Without speech support, the sentence counts as done at once so the queue keeps going.
    queue.finished();
#endif
}
