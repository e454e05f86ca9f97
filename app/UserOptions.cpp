/*
 * Reads and writes the menu's options in a per-user INI file through one QSettings. Each getter
 * parses the stored text and checks its range, so a bad value reads as the default. Each setter
 * writes and then syncs at once. Remembered names and computer seats are filtered again on every
 * read.
 */
#include "UserOptions.h"

#include "Language.h"

#include <algorithm>

namespace {

const QString speedKey = QStringLiteral("pace/speed");
const QString computerKey = QStringLiteral("computer/colours");
const QString namesKey = QStringLiteral("names/remembered");

// The same limit applies to names read back and names stored.
constexpr int maxNameLength = 25;

// A name worth offering again: what the settings dialog could have accepted.
bool usableName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.size() > maxNameLength)
        return false;
    // Names holding control characters are dropped.
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

UserOptions::UserOptions()
    : settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Climbfall"), QStringLiteral("Climbfall"))
{
}

int UserOptions::speed() const
{
    bool ok = false;
    const int value = settings.value(speedKey).toString().toInt(&ok);
    // Only the paces listed in speeds are kept: "3" or "fast" reads as 1.
    return ok && std::find(speeds.begin(), speeds.end(), value) != speeds.end() ? value : 1;
}

void UserOptions::setSpeed(int speed)
{
    settings.setValue(speedKey, speed);
    settings.sync();
}

std::array<bool, 7> UserOptions::computerSeats() const
{
    // Kept as a list of colour indexes such as "2,5"; anything else in it is
    // ignored.
    std::array<bool, 7> seats{};
    for (const QString& item : settings.value(computerKey).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int colour = item.trimmed().toInt(&ok);
        // Only indexes 1 to 6 count: "2, 5,9,x" marks seats 2 and 5.
        if (ok && colour >= 1 && colour <= 6)
            seats[colour] = true;
    }
    return seats;
}

bool UserOptions::playedByComputer(int colourIndex) const
{
    // Each call reads the settings again.
    return colourIndex >= 1 && colourIndex <= 6 && computerSeats()[colourIndex];
}

void UserOptions::setComputerSeats(const std::array<bool, 7>& seats)
{
    QStringList colours;
    for (int c = 1; c <= 6; ++c)
        if (seats[c])
            colours << QString::number(c);
    settings.setValue(computerKey, colours.join(u','));
    settings.sync();
}

QStringList UserOptions::rememberedNames() const
{
    QStringList names;
    for (const QString& name : settings.value(namesKey).toStringList())
        if (usableName(name) && !names.contains(name) && names.size() < rememberedNameLimit)
            names << name;
    return names;
}

void UserOptions::rememberNames(const QStringList& newest)
{
    QStringList names;
    // The new names come first, so they win over older copies: new {B} with stored {A, B} becomes
    // {B, A}.
    for (const QString& name : newest + rememberedNames())
        if (usableName(name) && !names.contains(name) && names.size() < rememberedNameLimit)
            names << name;
    settings.setValue(namesKey, names);
    settings.sync();
}

QString UserOptions::language() const
{
    return ChosenLanguage(settings);
}

void UserOptions::setLanguage(const QString& code)
{
    ChooseLanguage(settings, code);
}

UserOptions::Network UserOptions::network() const
{
    Network n;
    const QString host = settings.value(QStringLiteral("network/host")).toString().trimmed();
    // A blank host, or one longer than 253 characters, keeps the default "localhost".
    if (!host.isEmpty() && host.size() <= 253)
        n.host = host;
    bool ok = false;
    const int port = settings.value(QStringLiteral("network/port")).toString().toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        n.port = port;
    // The user name is cut to 100 characters.
    n.user = settings.value(QStringLiteral("network/user")).toString().left(100);
    // Only the exact text "true" turns TLS on.
    n.tls = settings.value(QStringLiteral("network/tls")).toString() == QLatin1String("true");
    const int silence = settings.value(QStringLiteral("network/silence")).toString().toInt(&ok);
    // Silence outside 5 to 600 seconds keeps the default of 30.
    if (ok && silence >= 5 && silence <= 600)
        n.silenceSeconds = silence;
    return n;
}

void UserOptions::setNetwork(const Network& network)
{
    settings.setValue(QStringLiteral("network/host"), network.host);
    settings.setValue(QStringLiteral("network/port"), network.port);
    settings.setValue(QStringLiteral("network/user"), network.user);
    settings.setValue(QStringLiteral("network/tls"), network.tls ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(QStringLiteral("network/silence"), network.silenceSeconds);
    settings.sync();
}
