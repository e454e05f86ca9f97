/*
 * Builds the network dialogs: the setup box for hosting or joining through a broker, the box that
 * shows the host's game code, and the box where a joining player picks a seat. NetworkDialog keeps
 * its rows and OK button in step with its fields through updateEnabled. Every field signal calls
 * updateEnabled, and it reads choice(), so OK is enabled only when choice() would give a usable
 * request. The helpers format a seat as a name with its colour and fall back to the default topic
 * root when a remembered one is invalid.
 */
#include "NetworkDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "Captions.h"
#include "PlayerColours.h"
#include "Protocol.h"
#include "Secrets.h"

namespace {


// A window system draws a title in its own type, with its buttons beside
// it; a box no wider than its contents may see its title cut.
void makeRoomForTitle(QDialog* box)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
    // A title 200 pixels wide asks for at least 200 * 5 / 4 + 160 = 410 pixels, and any larger
    // minimum already set is kept.
    box->setMinimumWidth(std::max(box->minimumWidth(), title * 5 / 4 + 160));
}

}  // namespace

QString SeatText(const QString& name, int colourIndex)
{
    // Gives a name followed by its colour in parentheses; because it goes through tr, a
    // translation may reorder the two.
    return NetworkDialog::tr("%1 (%2)").arg(IsolatedName(name), ColourName(colourIndex));
}

QString usableTopicRoot(const QString& chosen)
{
    // An invalid remembered root is replaced, so the dialog does not open with OK blocked by an
    // old bad value.
    return climbfall::net::validTopicRoot(chosen.toStdString()) ? chosen
                                                                : QString::fromLatin1(climbfall::net::defaultTopicRoot);
}

NetworkDialog::NetworkDialog(const NetworkChoice& remembered, int players, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NetworkPlay"));
    setWindowTitle(tr("Play over the network"));
    auto* layout = new QVBoxLayout(this);
    hostChoice = new QRadioButton(tr("Host this game"), this);
    hostChoice->setObjectName(QStringLiteral("NetHost"));
    joinChoice = new QRadioButton(tr("Join a game"), this);
    joinChoice->setObjectName(QStringLiteral("NetJoin"));
    // Hosting is the default, and the updateEnabled call at the end hides the join rows to match.
    hostChoice->setChecked(true);
    layout->addWidget(hostChoice);
    layout->addWidget(joinChoice);

    form = new QFormLayout;
    address = new QLineEdit(remembered.host, this);
    address->setObjectName(QStringLiteral("NetAddress"));
    // 253 characters is the longest DNS host name.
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
    // The password always starts empty because it is not taken from remembered.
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
    seatsRow = seats;
    // The boxes are indexed by seat number from 1. Seats beyond the player count are disabled, and
    // seat 2 starts checked when there are at least two players.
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

    advanced = new QToolButton(this);
    advanced->setObjectName(QStringLiteral("NetAdvanced"));
    advanced->setText(tr("Advanced"));
    advanced->setCheckable(true);
    advanced->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    advanced->setArrowType(Qt::RightArrow);
    advanced->setAutoRaise(true);
    form->addRow(advanced);
    // Every program of a game must use the same: the host's players are told it with the code.
    const QString rememberedRoot = usableTopicRoot(remembered.topicRoot);
    topicRoot = new QLineEdit(rememberedRoot, this);
    topicRoot->setObjectName(QStringLiteral("NetTopicRoot"));
    topicRoot->setMaxLength(static_cast<int>(climbfall::net::maxTopicRootLength));
    topicRoot->setToolTip(tr("Where the games lie on the broker; every program of a game must use the same."));
    form->addRow(tr("Topic root"), topicRoot);
    // A root other than the usual one shows, so that nobody wonders why a game is not found.
    if (rememberedRoot != QLatin1String(climbfall::net::defaultTopicRoot)) {
        // The toggled connection is made further down, so the arrow has to be set by hand here.
        advanced->setChecked(true);
        advanced->setArrowType(Qt::DownArrow);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(hostChoice, &QRadioButton::toggled, this, &NetworkDialog::updateEnabled);
    connect(code, &QLineEdit::textChanged, this, &NetworkDialog::updateEnabled);
    connect(address, &QLineEdit::textChanged, this, &NetworkDialog::updateEnabled);
    connect(topicRoot, &QLineEdit::textChanged, this, &NetworkDialog::updateEnabled);
    connect(advanced, &QToolButton::toggled, this, [this](bool open) {
        advanced->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        updateEnabled();
        // Resizing after a row appears or disappears lets the box grow or shrink to fit.
        adjustSize();
    });
    for (int s = 1; s <= 6; ++s)
        connect(remote[s], &QCheckBox::toggled, this, &NetworkDialog::updateEnabled);
    // Called once so that row visibility and the OK button match the starting values before the
    // dialog shows.
    updateEnabled();
}

void NetworkDialog::updateEnabled()
{
    // Only the rows of the chosen way show, each with its label.
    const bool hosting = hostChoice->isChecked();
    form->setRowVisible(silence, hosting);
    form->setRowVisible(seatsRow, hosting);
    form->setRowVisible(code, !hosting);
    form->setRowVisible(topicRoot, advanced->isChecked());
    // An address made only of spaces counts as empty. A host also needs at least one remote seat,
    // and a joiner needs a code that normalises to a non-empty one.
    bool ready = !address->text().trimmed().isEmpty()
        && climbfall::net::validTopicRoot(topicRoot->text().toStdString());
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
    // The address is trimmed here as well, so the spaces that updateEnabled ignores are not passed
    // on.
    c.broker = {address->text().trimmed(), port->value(), user->text(), tls->isChecked(), silence->value(),
                topicRoot->text()};
    c.password = password->text();
    // A checked box for a seat beyond the player count is disabled and is therefore left out.
    for (int s = 1; s <= 6; ++s)
        if (remote[s]->isEnabled() && remote[s]->isChecked())
            c.remoteSeats.push_back(s);
    c.code = code->text();
    return c;
}

GameCodeBox::GameCodeBox(const QString& code, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NetCodeBox"));
    setWindowTitle(tr("Play over the network"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Game code: %1").arg(code), this);
    label->setObjectName(QStringLiteral("NetCode"));
    // Plain text format keeps the code from being read as rich text, and making it selectable lets
    // it be copied by hand too.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont large = label->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    label->setFont(large);
    layout->addWidget(label);
    auto* hint = new QLabel(tr("Give this code to the players who join."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* copy = buttons->addButton(tr("Copy the code"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("NetCodeCopy"));
    // The lambda captures the code by value, so it outlives the constructor's argument.
    connect(copy, &QPushButton::clicked, this, [code] { QGuiApplication::clipboard()->setText(code); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // OK is the default button, so Enter closes the box rather than pressing Copy.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    makeRoomForTitle(this);
}

SeatChoiceDialog::SeatChoiceDialog(const QList<Seat>& open, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NetSeats"));
    setWindowTitle(tr("Play over the network"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose whom you play:"), this));
    for (const Seat& seat : open) {
        auto* option = new QRadioButton(SeatText(seat.name, seat.colour), this);
        option->setObjectName(QStringLiteral("NetSeat_%1").arg(seat.number));
        // Each option gets a disc of its seat's colour at the button's icon size. The disc is
        // inset by half a pixel so the antialiased outline is not clipped.
        QPixmap disc(option->iconSize());
        disc.fill(Qt::transparent);
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setBrush(playerColour(seat.colour));
        painter.drawEllipse(QRectF(disc.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.end();
        option->setIcon(disc);
        // Only the first option starts checked, because choices is still empty when it is added.
        option->setChecked(choices.isEmpty());
        layout->addWidget(option);
        choices.append({option, seat.number});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    makeRoomForTitle(this);
}

int SeatChoiceDialog::seat() const
{
    for (const auto& [option, number] : choices)
        if (option->isChecked())
            return number;
    // Returns 0 when no option is checked, as when open was empty.
    return 0;
}
