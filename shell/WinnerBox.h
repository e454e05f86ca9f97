// The winner's box: no title bar, left only through its "OK". It is created
// once, opened window-modal over the main window, and the game's timers go on
// behind it.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class WinnerBox : public QDialog {
    Q_OBJECT

public:
    // `closed` runs after "OK" has hidden the box.
    WinnerBox(std::function<void()> closed, QWidget* parent);

    void showWinner(const QString& caption);

public slots:
    void reject() override;  // Escape does not close it

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> closed;
    QLabel* winnerLabel;
    QPushButton* okButton;
};
