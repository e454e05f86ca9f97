// "Play over the network…": the broker to meet at, and whether to host a
// game or join one with its code. The password is asked each time and only
// ever kept in memory.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "UserOptions.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class NetworkDialog : public QDialog {
    Q_OBJECT

public:
    struct Choice {
        bool host = true;
        UserOptions::Network broker;
        QString password;
        std::vector<int> remoteSeats;  // host: the seats joined programs play
        QString code;                  // join
        int seat = 2;                  // join: the seat claimed
    };

    NetworkDialog(const UserOptions::Network& remembered, int players, QWidget* parent = nullptr);

    Choice choice() const;

private:
    void updateEnabled();

    QRadioButton* hostChoice;
    QRadioButton* joinChoice;
    QLineEdit* address;
    QSpinBox* port;
    QLineEdit* user;
    QLineEdit* password;
    QCheckBox* tls;
    QSpinBox* silence;
    std::array<QCheckBox*, 7> remote{};  // [1..6]
    QLineEdit* code;
    QSpinBox* seat;
    QPushButton* okButton = nullptr;
};
