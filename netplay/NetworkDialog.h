// "Play over the network…": the broker to meet at, and whether to host a
// game or join one with its code. The password is asked each time and only
// ever kept in memory. Beside it, the boxes of network play: the game's code
// for the host to hand on, and the open seats of a game found by its code.
#pragma once

#include <QDialog>
#include <QList>

#include <array>
#include <vector>

#include "Choices.h"

// The topic root chosen, if the protocol allows it; else, or if none was
// chosen, the usual one.
QString usableTopicRoot(const QString& chosen);

class QCheckBox;
class QFormLayout;
class QLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

// A seat as a player knows it: "Bob (blue)".
QString SeatText(const QString& name, int colourIndex);

class NetworkDialog : public QDialog {
    Q_OBJECT

public:
    struct Choice {
        bool host = true;
        NetworkChoice broker;
        QString password;
        std::vector<int> remoteSeats;  // host: the seats joined programs play
        QString code;                  // join
    };

    NetworkDialog(const NetworkChoice& remembered, int players, QWidget* parent = nullptr);

    Choice choice() const;

private:
    void updateEnabled();

    QFormLayout* form;
    QRadioButton* hostChoice;
    QRadioButton* joinChoice;
    QLineEdit* address;
    QSpinBox* port;
    QLineEdit* user;
    QLineEdit* password;
    QCheckBox* tls;
    QSpinBox* silence;
    // The advanced part, shown on request: what players rarely change.
    QToolButton* advanced;
    QLineEdit* topicRoot;
    std::array<QCheckBox*, 7> remote{};  // [1..6]
    QLayout* seatsRow;
    QLineEdit* code;
    QPushButton* okButton = nullptr;
};

// The game's code, to be copied and handed on to those who join.
class GameCodeBox : public QDialog {
    Q_OBJECT

public:
    GameCodeBox(const QString& code, QWidget* parent = nullptr);
};

// The seats of a game found by its code that are still open, by name and
// colour; the one chosen is claimed.
class SeatChoiceDialog : public QDialog {
    Q_OBJECT

public:
    struct Seat {
        int number = 0;  // the seat: its player's place in the game, from 1
        QString name;
        int colour = 0;  // colour index 1..6
    };
    explicit SeatChoiceDialog(const QList<Seat>& open, QWidget* parent = nullptr);

    int seat() const;

private:
    QList<QPair<QRadioButton*, int>> choices;
};
