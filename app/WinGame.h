// The winner's box: no title bar, left only through its "OK". It is created
// once, opened window-modal over the main window, and the game's timers go on
// behind it.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class WinGame : public QDialog {
    Q_OBJECT

public:
    // `closed` runs after "OK" has hidden the box.
    WinGame(std::function<void()> closed, QWidget* parent);

    void showWinner(const QString& caption);

public slots:
    void reject() override;  // Escape does not close it

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> closed;
    QLabel* label1;
    QPushButton* command1;
};
