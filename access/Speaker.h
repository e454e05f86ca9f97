// Speaks the game's sentences through the desktop's speech engine, one after
// the other. Without a speech engine it stays silent and says so.
#pragma once

#include <QObject>

#include "SpeechQueue.h"

class QTextToSpeech;

class Speaker : public QObject {
    Q_OBJECT

public:
    explicit Speaker(QObject* parent = nullptr);

    // Whether a speech engine can be had at all; looked up once.
    static bool available();

    // Off, nothing is spoken and nothing waits; the engine starts at the
    // first sentence spoken, not before.
    void setEnabled(bool on);
    bool enabled() const { return on; }
    void say(const QString& sentence);

private:
    void speak(const QString& sentence);

    bool on = false;
    QTextToSpeech* engine = nullptr;
    SpeechQueue queue;
};
