// The choices of the "Options" menu, as the parts that offer them see them:
// each part asks for its own and says when the player changes one. Where
// the choices are kept is the business of their owner (UserOptions).
#pragma once

#include <QString>

#include <array>

// The paces that "Speed" offers: how many times faster than normal.
inline constexpr std::array<int, 3> choosableSpeeds{1, 2, 4};

enum class Choice {
    SpokenCommentary,
    MarkTokens,
    MoveLog,
    ShowChances,
    KeepHistory,
};

class Choices {
public:
    // Off until chosen: a choice never made, or unreadable, is off.
    virtual bool isOn(Choice choice) const = 0;
    virtual void setOn(Choice choice, bool on) = 0;

protected:
    ~Choices() = default;
};

// Network play's choices: everything but the password, which is asked each time.
struct NetworkChoice {
    QString host = QStringLiteral("localhost");
    int port = 1883;
    QString user;
    bool tls = false;
    int silenceSeconds = 30;  // a seat silent this long is played by the computer
    QString topicRoot;        // where the games lie on the broker; empty or unusable: the protocol's own
};

class NetworkChoices {
public:
    virtual NetworkChoice network() const = 0;
    virtual void setNetwork(const NetworkChoice& network) = 0;

protected:
    ~NetworkChoices() = default;
};
