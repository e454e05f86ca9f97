// The splash window, shown for 3.5 seconds while the program starts. Closing
// it ends the program; when its time is up it hides itself for the rest of
// the run and hands over to the main window.
#pragma once

#include <QWidget>

#include <functional>

class QTimer;

class Splash : public QWidget {
    Q_OBJECT

public:
    // `done` runs when the splash's time is up, just before it hides.
    Splash(const QString& imagesFolder, std::function<void()> done, QWidget* parent = nullptr);

    // Arms Timer1 (then Timer2) and shows the window.
    void begin();

    // Tests shorten the two waits.
    void setIntervals(int showMs, int handOverMs);

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void shown();
    void handOver();

    std::function<void()> done;
    QTimer* showTimer;
    QTimer* handOverTimer;
};
