// The choices of the "Options" menu, kept per user in the program's own
// configuration file (QSettings in the user's configuration folder) and
// never in pexol.dat. A value that is missing, damaged or out of range reads
// as its default, and the defaults leave the game exactly as it always was.
#pragma once

#include <QSettings>
#include <QStringList>

#include <array>

class UserOptions {
public:
    // The paces that "Speed" offers: how many times faster than normal.
    static constexpr std::array<int, 3> speeds{1, 2, 4};
    static constexpr int rememberedNameLimit = 30;

    UserOptions();

    int speed() const;  // 1 (normal), 2 or 4
    void setSpeed(int speed);

    // Colour index 1..6 of the seat.
    bool playedByComputer(int colourIndex) const;
    std::array<bool, 7> computerSeats() const;  // [1..6]
    void setComputerSeats(const std::array<bool, 7>& seats);

    // Names typed in earlier runs, the most recent first.
    QStringList rememberedNames() const;
    // `names` become the most recent, in their order, ahead of older ones.
    void rememberNames(const QStringList& names);

    // The language chosen in the menu: a code ("de"), empty for the desktop's.
    QString language() const;
    void setLanguage(const QString& code);

    // Network play: everything but the password, which is asked each time.
    struct Network {
        QString host = QStringLiteral("localhost");
        int port = 1883;
        QString user;
        bool tls = false;
        int silenceSeconds = 30;  // a seat silent this long is played by the computer
    };
    Network network() const;
    void setNetwork(const Network& network);

private:
    mutable QSettings settings;
};
