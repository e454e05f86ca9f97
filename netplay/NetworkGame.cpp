/*
 * Puts network play into the main window's menu and runs it from there: the dialog's choice
 * becomes a broker address, then either a hosted game or a lookup by code, a seat choice and a
 * join. Hosting and joining both end in start(), which keeps the one NetworkPlay in `network` and
 * relays its signals to the window. The password is copied from object to object on the way and
 * blanked in each copy once it is no longer needed. The boxes that say the broker or the host is
 * gone are made once and reused until leave() hides them.
 */
#include "NetworkGame.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>

#include "Choices.h"
#include "GameEvents.h"
#include "MosquittoTransport.h"
#include "NetworkDialog.h"
#include "NetworkPlay.h"
#include "Protocol.h"
#include "Secrets.h"
#include "Session.h"

NetworkGame::NetworkGame(QWidget* window, NetworkParts parts, GameEvents& events, NetworkChoices& choices)
    : QObject(window), window(window), parts(std::move(parts)), events(events), choices(choices)
{
    // The default connection is a Mosquitto transport, one per game or lookup; setTransportMaker
    // replaces this lambda.
    makeTransport = [](const climbfall::net::BrokerAddress& broker) -> std::unique_ptr<climbfall::net::Transport> {
        return std::make_unique<climbfall::net::MosquittoTransport>(broker);
    };
}

NetworkGame::~NetworkGame() = default;

void NetworkGame::addActions(QMenu* menu, QAction* before)
{
    auto* play = new QAction(tr("Play over the network…"), menu);
    menu->insertAction(before, play);
    play->setObjectName(QStringLiteral("mnuNetwork"));
    connect(play, &QAction::triggered, this, &NetworkGame::openDialog);
    leaveAction = new QAction(tr("Leave the network game"), menu);
    menu->insertAction(before, leaveAction);
    leaveAction->setObjectName(QStringLiteral("mnuNetworkLeave"));
    leaveAction->setVisible(false);
    connect(leaveAction, &QAction::triggered, this, &NetworkGame::leave);
}

void NetworkGame::openDialog()
{
    // While a game is on, the command opens no new dialog: it shows that game's code again.
    if (network) {
        showGameCode(network->code());
        return;
    }
    const climbfall::Game& game = parts.game;
    auto* dialog = new NetworkDialog(choices.network(), game.players(), window);
    // Deletion on close is deferred, so the accepted handler below can still read choice() from
    // the dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, &game] {
        NetworkDialog::Choice choice = dialog->choice();
        choices.setNetwork(choice.broker);
        climbfall::net::BrokerAddress broker{.host = choice.broker.host.toStdString(),
                                             .port = choice.broker.port,
                                             .tls = choice.broker.tls,
                                             .username = choice.broker.user.toStdString(),
                                             .password = choice.password.toStdString()};
        // The password now lives in `broker`, so the QString copy is blanked at once.
        choice.password.fill(QChar(u'\0'));
        try {
            if (choice.host) {
                // Hosting sends the players already chosen here; with fewer than two there is
                // nothing to share.
                if (game.players() < 2) {
                    QMessageBox::warning(window, tr("Play over the network"), tr("Choose the players first."));
                    return;
                }
                showGameCode(host(broker, choice.remoteSeats, choice.broker.silenceSeconds));
            } else {
                findSeatToJoin(broker, choice.code);
            }
        } catch (const std::exception&) {
            QMessageBox::warning(window, tr("Play over the network"), tr("The broker cannot be reached."));
        }
        std::fill(broker.password.begin(), broker.password.end(), '\0');
    });
    dialog->open();
}

// In a box whose text can be selected and copied, to hand on to the others.
void NetworkGame::showGameCode(const QString& code)
{
    auto* box = new GameCodeBox(code, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The game is looked up by its code first, and the player picks one of its
// open seats by name and colour; that seat is then claimed.
void NetworkGame::findSeatToJoin(const climbfall::net::BrokerAddress& broker, const QString& code)
{
    // The lookup uses the normalised code; the join later gets the code as typed and normalises it
    // again itself.
    const std::string normalised = climbfall::net::normalisedGameCode(code.toStdString());
    // The password lives as long as the search and the choice, and is wiped after.
    auto address = std::shared_ptr<climbfall::net::BrokerAddress>(
        new climbfall::net::BrokerAddress(broker), [](climbfall::net::BrokerAddress* a) {
            std::fill(a->password.begin(), a->password.end(), '\0');
            delete a;
        });
    // The lookup is parented to this, but its life is tied to the waiting box by the next
    // connections.
    auto* lookup = new GameLookup(makeTransport(broker), normalised, topicRoot(), this);
    auto* waiting = new QMessageBox(QMessageBox::NoIcon, tr("Play over the network"), tr("Looking for the game…"),
                                    QMessageBox::Cancel, window);
    waiting->setObjectName(QStringLiteral("NetLookup"));
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the box for any reason (Cancel, failure or a find) deletes the lookup later, which
    // stops its timers and its connection; that is why both handlers close the box first.
    connect(waiting, &QDialog::finished, lookup, &QObject::deleteLater);
    connect(lookup, &GameLookup::failed, this, [this, waiting](const QString& why) {
        waiting->close();
        tellTrouble(why);
    });
    connect(lookup, &GameLookup::found, this,
            [this, waiting, address, code](const climbfall::net::GameSetup& setup, const std::vector<int>& open) {
                waiting->close();
                QList<SeatChoiceDialog::Seat> seats;
                // Only seats with a name in the setup are offered; a missing colour falls back to
                // the seat number. With three names, open seats {2, 5} give one choice: seat 2.
                for (int seat : open)
                    if (seat >= 1 && seat <= static_cast<int>(setup.names.size()))
                        seats.append({seat, QString::fromStdString(setup.names[seat - 1]),
                                      seat <= static_cast<int>(setup.colours.size()) ? setup.colours[seat - 1] : seat});
                // An empty list here can also mean every open seat fell outside the names.
                if (seats.isEmpty()) {
                    tellTrouble(tr("Every seat of this game is taken."));
                    return;
                }
                auto* choose = new SeatChoiceDialog(seats, window);
                choose->setAttribute(Qt::WA_DeleteOnClose);
                connect(choose, &QDialog::accepted, this, [this, choose, address, code] {
                    try {
                        // A failure to reach the broker here is caught, so it never escapes the
                        // dialog's signal.
                        join(*address, code, choose->seat());
                    } catch (const std::exception&) {
                        tellTrouble(tr("The broker cannot be reached."));
                    }
                });
                choose->open();
            });
    waiting->open();
}

// Non-modal to the caller: open() returns at once and the box deletes itself when closed. Its
// object name lets each kind of box be found.
void NetworkGame::tellTrouble(const QString& why, const QString& boxName)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Play over the network"), why, QMessageBox::Ok, window);
    box->setObjectName(boxName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString NetworkGame::host(const climbfall::net::BrokerAddress& broker, std::vector<int> remoteSeats, int silenceSeconds)
{
    const climbfall::Game& game = parts.game;
    // The setup is taken from the game as it stands now: each player's cleaned name and colour,
    // with the game's rules.
    climbfall::net::GameSetup setup{.names = {}, .rules = game.rules()};
    for (int p = 1; p <= game.players(); ++p) {
        setup.names.push_back(climbfall::net::cleanName(game.nameOf(p)));
        setup.colours.push_back(game.colourOf(p));
    }
    // Seats outside 1..players are dropped: with three players, {2, 5} becomes {2}.
    std::erase_if(remoteSeats, [&game](int seat) { return seat < 1 || seat > game.players(); });
    // The dialog gives the silence in seconds; NetworkPlay takes milliseconds.
    start(std::make_unique<NetworkPlay>(parts, makeTransport(broker), std::move(setup), std::move(remoteSeats),
                                        silenceSeconds * 1000LL, topicRoot()));
    // The code exists only once NetworkPlay has opened the host session, so it is read from
    // `network` after start().
    return network->code();
}

void NetworkGame::join(const climbfall::net::BrokerAddress& broker, const QString& code, int seat)
{
    start(std::make_unique<NetworkPlay>(parts, makeTransport(broker),
                                        climbfall::net::normalisedGameCode(code.toStdString()), seat, topicRoot()));
}

void NetworkGame::start(std::unique_ptr<NetworkPlay> play)
{
    network = std::move(play);
    // The engine's events reach the play, which publishes each of the host's throws.
    connect(&events, &GameEvents::happened, network.get(), &NetworkPlay::observe);
    connect(network.get(), &NetworkPlay::changed, this, &NetworkGame::playChanged);
    connect(network.get(), &NetworkPlay::startArriving, this, &NetworkGame::startArriving);
    connect(network.get(), &NetworkPlay::paceChanged, this, &NetworkGame::paceChanged);
    connect(network.get(), &NetworkPlay::told, this, &NetworkGame::told);
    // Queued: the game stops and the network goes, after the poll that found it.
    connect(network.get(), &NetworkPlay::hostCheated, this, [this] {
        endJoinedGame(tr("The host's dice do not match the game's shared seed."), QStringLiteral("NetCheat"));
    }, Qt::QueuedConnection);
    connect(network.get(), &NetworkPlay::hostEnded, this, [this] {
        endJoinedGame(tr("The host has ended the network game."), QStringLiteral("NetEnded"));
    }, Qt::QueuedConnection);
    connect(network.get(), &NetworkPlay::hostGoneChanged, this, &NetworkGame::hostGoneChanged);
    connect(network.get(), &NetworkPlay::joined, this, [this](const QString& seat) {
        auto* box = new QMessageBox(QMessageBox::Information, tr("Play over the network"),
                                    tr("You have joined the game as %1.").arg(seat), QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("NetJoinedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);  // the game goes on behind it
        box->show();
        emit joinedShown();
    });
    // `leaveAction` is still null if addActions was never called.
    if (leaveAction)
        leaveAction->setVisible(true);
    emit begun(network->hosting());
    emit status(network->hosting() ? tr("Waiting for the other players to join…") : tr("Joining the game…"));
}

// Destroying the play sends its last word to the others. The waiting boxes are only hidden, so
// that showWaitingBox can reuse them.
void NetworkGame::leave()
{
    network.reset();
    brokerLost = false;
    if (trouble)
        trouble->hide();
    if (hostGoneBox)
        hostGoneBox->hide();
    if (leaveAction)
        leaveAction->setVisible(false);
    emit ended();
}

// Each change is checked against `brokerLost`, so `brokerBack` is true exactly once per loss.
// Lost, then connected again: the box hides and true is sent; later changes send false.
void NetworkGame::playChanged()
{
    if (!network->connected()) {
        showWaitingBox(trouble, tr("The connection to the broker is lost. The game waits for it."),
                       QStringLiteral("NetTrouble"));
        brokerLost = true;
    }
    const bool brokerBack = network->connected() && brokerLost;
    if (brokerBack) {
        brokerLost = false;
        if (trouble)
            trouble->hide();
    }
    emit changed(brokerBack);
}

void NetworkGame::endJoinedGame(const QString& why, const QString& boxName)
{
    // `hostLost` goes out first, so the window stops the game while the network is still there;
    // then leave() takes the network away.
    emit hostLost();
    leave();
    tellTrouble(why, boxName);
}

// Told by the broker the moment the host's connection ends without a word;
// the game waits, as for a lost broker, and goes on if the host comes back.
void NetworkGame::hostGoneChanged(bool gone)
{
    const QString sentence = gone ? tr("The host's program has gone. The game waits for it to come back.")
                                  : tr("The host is back.");
    // The box is always updated and shown, then hidden again when the host is back; the sentence
    // is told either way.
    showWaitingBox(hostGoneBox, sentence, QStringLiteral("NetHostGone"));
    hostGoneBox->setVisible(gone);
    emit told(sentence);
}

// A box that stays while the game waits (made once, shown again as needed),
// without holding up the game behind it.
void NetworkGame::showWaitingBox(QMessageBox*& box, const QString& text, const QString& boxName)
{
    // Made at the first need and kept for later. It is not deleted on close, so the pointer the
    // caller keeps stays valid.
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, tr("Play over the network"), text, QMessageBox::Ok, window);
        box->setObjectName(boxName);
        box->setModal(false);
    }
    box->setText(text);
    box->show();
}

// The root the player chose for the games' topics, if the protocol allows it.
std::string NetworkGame::topicRoot() const
{
    // Read from the remembered choice on each call, so a root changed in the dialog applies to the
    // next game or lookup.
    return usableTopicRoot(choices.network().topicRoot).toStdString();
}
