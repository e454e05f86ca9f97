/*
 * Builds the network play dialog and reports its state through choice(). Host and join share the
 * broker fields (address, port, user, password, TLS); hosting adds the silence limit and the boxes
 * for the remote seats, joining adds the game code and the seat to claim. updateEnabled runs on
 * every change that bears on it and enables OK only when an address is given and either a remote
 * seat is picked or the code normalises to something non-empty.
 */
#include "NetworkDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Secrets.h"

// `players` sets how many seat boxes can be used, and seat 2 starts checked when there are at
// least two. The password always starts empty: it is never filled from `remembered`.
NetworkDialog::NetworkDialog(const UserOptions::Network& remembered, int players, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NetworkPlay"));
    setWindowTitle(tr("Play over the network"));
    auto* layout = new QVBoxLayout(this);
    hostChoice = new QRadioButton(tr("Host this game"), this);
    hostChoice->setObjectName(QStringLiteral("NetHost"));
    joinChoice = new QRadioButton(tr("Join a game"), this);
    joinChoice->setObjectName(QStringLiteral("NetJoin"));
    hostChoice->setChecked(true);
    layout->addWidget(hostChoice);
    layout->addWidget(joinChoice);

    auto* form = new QFormLayout;
    address = new QLineEdit(remembered.host, this);
    address->setObjectName(QStringLiteral("NetAddress"));
    // 253 is the longest a DNS host name can be.
    address->setMaxLength(253);
    form->addRow(tr("Broker"), address);
    port = new QSpinBox(this);
    port->setObjectName(QStringLiteral("NetPort"));
    port->setRange(1, 65535);
    port->setValue(remembered.port);
    form->addRow(tr("Port"), port);
    user = new QLineEdit(remembered.user, this);
    user->setObjectName(QStringLiteral("NetUser"));
    user->setMaxLength(100);
    form->addRow(tr("User"), user);
    password = new QLineEdit(this);
    password->setObjectName(QStringLiteral("NetPassword"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Password"), password);
    tls = new QCheckBox(tr("Encrypted (TLS)"), this);
    tls->setObjectName(QStringLiteral("NetTls"));
    tls->setChecked(remembered.tls);
    form->addRow(QString(), tls);
    silence = new QSpinBox(this);
    silence->setObjectName(QStringLiteral("NetSilence"));
    silence->setRange(5, 600);
    silence->setSuffix(tr(" s"));
    silence->setValue(remembered.silenceSeconds);
    form->addRow(tr("Silent seat after"), silence);

    auto* seats = new QHBoxLayout;
    // Indexed by seat number; slot 0 stays null.
    for (int s = 1; s <= 6; ++s) {
        remote[s] = new QCheckBox(QString::number(s), this);
        remote[s]->setObjectName(QStringLiteral("NetRemote_%1").arg(s));
        remote[s]->setEnabled(s <= players);
        remote[s]->setChecked(s == 2 && players >= 2);
        seats->addWidget(remote[s]);
    }
    form->addRow(tr("Seats played elsewhere"), seats);

    code = new QLineEdit(this);
    code->setObjectName(QStringLiteral("NetCode"));
    code->setMaxLength(20);
    form->addRow(tr("Game code"), code);
    seat = new QSpinBox(this);
    seat->setObjectName(QStringLiteral("NetSeat"));
    seat->setRange(1, 6);
    seat->setValue(2);
    form->addRow(tr("Your seat"), seat);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(hostChoice, &QRadioButton::toggled, this, &NetworkDialog::updateEnabled);
    connect(code, &QLineEdit::textChanged, this, &NetworkDialog::updateEnabled);
    connect(address, &QLineEdit::textChanged, this, &NetworkDialog::updateEnabled);
    for (int s = 1; s <= 6; ++s)
        connect(remote[s], &QCheckBox::toggled, this, &NetworkDialog::updateEnabled);
    // Run once now, so that visibility and the OK button are right before the dialog first shows.
    updateEnabled();
}

void NetworkDialog::updateEnabled()
{
    const bool hosting = hostChoice->isChecked();
    for (int s = 1; s <= 6; ++s)
        remote[s]->setVisible(hosting);
    silence->setEnabled(hosting);
    code->setEnabled(!hosting);
    seat->setEnabled(!hosting);
    // An address of spaces alone does not count.
    bool ready = !address->text().trimmed().isEmpty();
    if (hosting)
        ready = ready && !choice().remoteSeats.empty();
    else
        ready = ready && !climbfall::net::normalisedGameCode(code->text().toStdString()).empty();
    okButton->setEnabled(ready);
}

NetworkDialog::Choice NetworkDialog::choice() const
{
    Choice c;
    c.host = hostChoice->isChecked();
    // Aggregate initialisation fills UserOptions::Network's members in declaration order, so this
    // list must follow that order. The address is trimmed, the user is not.
    c.broker = {address->text().trimmed(), port->value(), user->text(), tls->isChecked(), silence->value()};
    c.password = password->text();
    for (int s = 1; s <= 6; ++s)
        if (remote[s]->isEnabled() && remote[s]->isChecked())
            c.remoteSeats.push_back(s);
    // The code goes out as typed; updateEnabled only checks that it normalises to something.
    c.code = code->text();
    c.seat = seat->value();
    return c;
}
