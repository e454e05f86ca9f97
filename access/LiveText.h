// Where the game's sentences reach a screen reader: an unseen status text
// whose every new sentence goes out as an accessible event at once. It takes
// no room, no focus and no clicks, so the window looks and works as before.
#pragma once

#include <QWidget>

class QAccessibleEvent;

class LiveText : public QWidget {
    Q_OBJECT

public:
    explicit LiveText(QWidget* parent);

    // The newest sentence; the screen reader is told at once.
    void tell(const QString& sentence);
    QString text() const { return current; }

    // Where the accessible events go: to assistive technology through Qt
    // unless a test listens in (Qt drops them while no reader is attached).
    using Sink = void (*)(QAccessibleEvent*);
    static void setSink(Sink sink);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString current;
};
