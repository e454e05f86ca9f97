// The small window beside a game being watched again: whose game it is, its
// pace, and the way back to playing.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class WatchControls : public QDialog {
    Q_OBJECT

public:
    // The paces a game can be watched at: how many times as fast as it was played.
    static constexpr int paces[] = {1, 2, 4, 8, 16};

    explicit WatchControls(QWidget* parent);

    // A new game to watch, by its players' names ("Ann, Bob and Cy").
    void watching(const QString& players, int pace);
    // The record has no more: the game is over, or it was saved part-way.
    void ended(bool won);

signals:
    void paceChosen(int pace);
    void stopWatching();

private:
    QLabel* title;
    QLabel* state;
    QComboBox* pace;
    QPushButton* stopButton;
};
