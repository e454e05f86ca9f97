// The "Options" menu: the game's pace and the seats the computer plays.
// Usable during a game; every choice is kept in the user's configuration.
#pragma once

#include <QDialog>
#include <QMenu>

#include <array>

#include "UserOptions.h"

class QCheckBox;

// Six colours, each ticked when the computer plays it.
class ComputerPlayersDialog : public QDialog {
    Q_OBJECT

public:
    explicit ComputerPlayersDialog(QWidget* parent = nullptr);

    void setSeats(const std::array<bool, 7>& seats);
    std::array<bool, 7> seats() const;

private:
    std::array<QCheckBox*, 7> boxes{};  // [1..6]
};

class OptionsMenu : public QMenu {
    Q_OBJECT

public:
    OptionsMenu(UserOptions& options, QWidget* parent);

    ComputerPlayersDialog* computerPlayersDialog() const { return dialog; }

    // Off while the pace is another program's to set.
    void setSpeedChoosable(bool choosable);

    // "Language": the desktop's, English and each of `available`.
    void addLanguages(const QStringList& available);

signals:
    void speedChosen(int speed);
    void seatsChosen();

private:
    UserOptions& options;
    ComputerPlayersDialog* dialog;
    QMenu* speedMenu = nullptr;
};
