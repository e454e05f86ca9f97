// The choices of the "Options" menu, kept per user in the program's one
// configuration file, Climbfall.ini in the user's configuration folder, and
// never in pexol.dat. This is the file's only reader and writer: the other
// parts get their choices from here. A value that is missing, damaged or
// out of range reads as its default, and the defaults leave the game exactly
// as it always was. A file far larger than the program ever writes is taken
// as damaged: the run starts from the defaults, says so on standard error
// and leaves the file as it is, choices made meanwhile lasting for the run.
#pragma once

#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

#include "Choices.h"

class QSettings;

class UserOptions : public Choices, public NetworkChoices {
public:
    static constexpr std::array<int, 3> speeds = choosableSpeeds;
    static constexpr int rememberedNameLimit = 30;
    // Some thousand times what the program writes; beyond it the file is
    // not read.
    static constexpr qint64 fileSizeLimit = 1 << 20;

    UserOptions();
    ~UserOptions();
    UserOptions(const UserOptions&) = delete;
    UserOptions& operator=(const UserOptions&) = delete;

    // ${XDG_CONFIG_HOME:-~/.config}/Climbfall/Climbfall.ini
    static QString fileName();

    bool isOn(Choice choice) const override;
    void setOn(Choice choice, bool on) override;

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
    using Network = NetworkChoice;
    Network network() const override;
    void setNetwork(const Network& network) override;

private:
    QVariant value(const QString& key) const;
    // Each change is on disk when it returns (unless the file is left alone).
    void store(const QList<QPair<QString, QVariant>>& values);
    bool oversized() const;
    void leaveFileAlone();
    void takeOverMisplacedChoices();

    std::unique_ptr<QSettings> settings;  // null while the file is left alone
    QVariantMap forThisRun;                // the choices then
};
