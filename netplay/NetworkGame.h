// Network play as the main window offers it: "Play over the network…" and
// "Leave the network game" in its menu, the dialogs that host a game or find
// one to join, the boxes that tell how it goes, and the game itself
// (NetworkPlay) while one is on. The window is told what changes and keeps
// its own controls, its status line and its pace.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NetworkParts.h"

class GameEvents;
class NetworkPlay;
class NetworkChoices;
class QAction;
class QMenu;
class QMessageBox;
class QWidget;

namespace climbfall::net {
struct BrokerAddress;
class Transport;
}  // namespace climbfall::net

class NetworkGame : public QObject {
    Q_OBJECT

public:
    using TransportMaker =
        std::function<std::unique_ptr<climbfall::net::Transport>(const climbfall::net::BrokerAddress&)>;

    // The dialogs and boxes open over `window`; a game hears the engine's
    // events from `events`; `choices` must outlive this.
    NetworkGame(QWidget* window, NetworkParts parts, GameEvents& events, NetworkChoices& choices);
    ~NetworkGame() override;

    // The two commands, in `menu` before `before`.
    void addActions(QMenu* menu, QAction* before);

    // The game on the network, while one is on.
    NetworkPlay* play() const { return network.get(); }

    // Hosts the game in force with `remoteSeats` played elsewhere; the game's code.
    QString host(const climbfall::net::BrokerAddress& broker, std::vector<int> remoteSeats, int silenceSeconds);
    void join(const climbfall::net::BrokerAddress& broker, const QString& code, int seat);
    void leave();

    // Tests replace the broker connection.
    void setTransportMaker(TransportMaker make) { makeTransport = std::move(make); }

signals:
    // A game on the network began here: hosted, or being joined.
    void begun(bool hosting);
    // Back to a game on this computer.
    void ended();
    // What the status line says of the game on the network.
    void status(const QString& text);
    // Who plays a seat changed: a sentence to tell as the game's own are.
    void told(const QString& sentence);
    // The connection or a seat's holder changed; `brokerBack`: the broker
    // is heard again after it was lost.
    void changed(bool brokerBack);
    // The box that says which seat was joined has opened.
    void joinedShown();
    // A joined game's host is lost for good (it ended the game, or its dice
    // are not the shared seed's): the game stops here, then the network goes.
    void hostLost();
    // As NetworkPlay's.
    void startArriving();
    void paceChanged(int pace);

private:
    void openDialog();
    void showGameCode(const QString& code);
    void findSeatToJoin(const climbfall::net::BrokerAddress& broker, const QString& code);
    void tellTrouble(const QString& why, const QString& boxName = QStringLiteral("NetProblem"));
    void showWaitingBox(QMessageBox*& box, const QString& text, const QString& boxName);
    void start(std::unique_ptr<NetworkPlay> play);
    void playChanged();
    void endJoinedGame(const QString& why, const QString& boxName);
    void hostGoneChanged(bool gone);
    std::string topicRoot() const;

    QWidget* window;
    NetworkParts parts;
    GameEvents& events;
    NetworkChoices& choices;
    TransportMaker makeTransport;
    std::unique_ptr<NetworkPlay> network;  // only while a network game is on
    QAction* leaveAction = nullptr;
    QMessageBox* trouble = nullptr;
    QMessageBox* hostGoneBox = nullptr;
    bool brokerLost = false;
};
