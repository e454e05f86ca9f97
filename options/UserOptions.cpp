/*
 * Reads and writes the menu's choices through one QSettings on Climbfall.ini or, once that file is
 * found too large, through the map forThisRun instead; value() and store() alone choose between
 * the two, and every typed getter and setter goes through them. Each getter parses the stored text
 * itself and falls back to a default on anything it does not accept. The constructor checks the
 * size before any QSettings is made, so an oversized file is never parsed, and moves the misplaced
 * choices over only once settings exists.
 */
#include "UserOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString speedKey = QStringLiteral("pace/speed");
const QString computerKey = QStringLiteral("computer/colours");
const QString namesKey = QStringLiteral("names/remembered");
const QString languageKey = QStringLiteral("language/name");

constexpr int maxNameLength = 25;

// Maps each choice to its settings key; a value outside the enum gets an empty key.
QString keyOf(Choice choice)
{
    switch (choice) {
    case Choice::SpokenCommentary: return QStringLiteral("access/spokenCommentary");
    case Choice::MarkTokens: return QStringLiteral("access/markTokens");
    case Choice::MoveLog: return QStringLiteral("access/moveLog");
    case Choice::ShowChances: return QStringLiteral("chances/show");
    case Choice::KeepHistory: return QStringLiteral("history/keep");
    }
    return {};
}

// A name worth offering again: what the settings dialog could have accepted.
bool usableName(const QString& name)
{
    // Length is counted in QString units, so a character outside the Basic Multilingual Plane
    // counts as two against the limit of 25.
    if (name.trimmed().isEmpty() || name.size() > maxNameLength)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString configurationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Where earlier versions kept "Show chances" and "Keep a game history" by
// mistake: a QSettings made without an organisation's name.
QString misplacedFileName()
{
    return configurationFolder() + QStringLiteral("/Unknown Organization/Climbfall.conf");
}

}  // namespace

UserOptions::UserOptions()
{
    if (oversized()) {
        leaveFileAlone();
        return;
    }
    settings = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
    takeOverMisplacedChoices();
}

UserOptions::~UserOptions() = default;

QString UserOptions::fileName()
{
    return configurationFolder() + QStringLiteral("/Climbfall/Climbfall.ini");
}

bool UserOptions::oversized() const
{
    return QFileInfo(fileName()).size() > fileSizeLimit;
}

void UserOptions::leaveFileAlone()
{
    static bool said = false;  // once a run, however many read it
    if (!said)
        qWarning("%s is too large (over %lld bytes) to be a file of choices: it is left as it is, and the choices "
                 "made in this run last for this run only.",
                 qPrintable(QDir::toNativeSeparators(fileName())), static_cast<long long>(fileSizeLimit));
    said = true;
    // What the file held is copied into forThisRun first, so choices already read keep their
    // values for the rest of the run; when called from the constructor, settings is still null and
    // the run starts from the defaults.
    if (settings) {
        for (const QString& key : settings->allKeys())
            forThisRun.insert(key, settings->value(key));
        settings.reset();
    }
}

void UserOptions::takeOverMisplacedChoices()
{
    const QString misplaced = misplacedFileName();
    const QFileInfo file(misplaced);
    if (!file.isFile() || file.size() > fileSizeLimit)
        return;
    const QSettings old(misplaced, QSettings::IniFormat);
    QList<QPair<QString, QVariant>> taken;
    // Stays true only while every key in the old file is one of the two choices; one other key
    // keeps the file from being removed.
    bool onlyOurs = true;
    for (const QString& key : old.allKeys()) {
        const bool ours = key == keyOf(Choice::ShowChances) || key == keyOf(Choice::KeepHistory);
        onlyOurs = onlyOurs && ours;
        // A choice made since in Climbfall.ini stands.
        if (ours && !settings->contains(key))
            taken.append({key, old.value(key)});
    }
    // The choices are stored before the old file goes, and it goes only if the sync left settings
    // without error, so they are not lost between the two files; QDir::rmdir then removes the
    // folder only if it is empty.
    store(taken);
    // Gone once it is taken over, so that it is never read again; a file
    // holding anything else is not ours to remove.
    if (settings && settings->status() == QSettings::NoError && onlyOurs && QFile::remove(misplaced))
        QDir(file.path()).rmdir(file.path());
}

QVariant UserOptions::value(const QString& key) const
{
    // While settings is null, every read comes from forThisRun, which holds what the file held
    // when it was left alone and the choices made since.
    return settings ? settings->value(key) : forThisRun.value(key);
}

void UserOptions::store(const QList<QPair<QString, QVariant>>& values)
{
    if (values.isEmpty())
        return;
    // Grown past all reason since the start (another program, a hand):
    // never read in, never rewritten.
    if (settings && oversized())
        leaveFileAlone();
    for (const auto& [key, value] : values) {
        // A null QVariant clears the choice, so its getter reads the default again; for example,
        // setLanguage("") removes the key.
        if (settings && value.isNull())
            settings->remove(key);
        else if (settings)
            settings->setValue(key, value);
        else if (value.isNull())
            forThisRun.remove(key);
        else
            forThisRun.insert(key, value);
    }
    if (settings)
        settings->sync();
}

bool UserOptions::isOn(Choice choice) const
{
    // Accepts "true" or "1" in any case with spaces around, so " True " is on, and "yes" or a
    // missing key is off.
    const QString stored = value(keyOf(choice)).toString().trimmed().toLower();
    return stored == QLatin1String("true") || stored == QLatin1String("1");
}

void UserOptions::setOn(Choice choice, bool on)
{
    store({{keyOf(choice), on}});
}

int UserOptions::speed() const
{
    bool ok = false;
    const int value = this->value(speedKey).toString().toInt(&ok);
    // Only a value found in speeds counts: "3" or "fast" reads as 1.
    return ok && std::find(speeds.begin(), speeds.end(), value) != speeds.end() ? value : 1;
}

void UserOptions::setSpeed(int speed)
{
    store({{speedKey, speed}});
}

std::array<bool, 7> UserOptions::computerSeats() const
{
    // Kept as a list of colour indexes such as "2,5"; anything else in it is
    // ignored.
    std::array<bool, 7> seats{};
    // For "2,5,,x,9" only seats 2 and 5 are set: the empty item is skipped, x does not read and 9
    // is out of range.
    for (const QString& item : value(computerKey).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int colour = item.trimmed().toInt(&ok);
        if (ok && colour >= 1 && colour <= 6)
            seats[colour] = true;
    }
    return seats;
}

bool UserOptions::playedByComputer(int colourIndex) const
{
    return colourIndex >= 1 && colourIndex <= 6 && computerSeats()[colourIndex];
}

void UserOptions::setComputerSeats(const std::array<bool, 7>& seats)
{
    QStringList colours;
    for (int c = 1; c <= 6; ++c)
        if (seats[c])
            colours << QString::number(c);
    store({{computerKey, colours.join(u',')}});
}

QStringList UserOptions::rememberedNames() const
{
    QStringList names;
    // Damaged entries, repeats and anything past the 30th are dropped when read, so the stored
    // list may hold anything.
    for (const QString& name : value(namesKey).toStringList())
        if (usableName(name) && !names.contains(name) && names.size() < rememberedNameLimit)
            names << name;
    return names;
}

void UserOptions::rememberNames(const QStringList& newest)
{
    QStringList names;
    // newest goes before the older list, and the filter keeps the first copy of each name: newest
    // ["Ann"] over stored ["Bob", "Ann"] gives ["Ann", "Bob"].
    for (const QString& name : newest + rememberedNames())
        if (usableName(name) && !names.contains(name) && names.size() < rememberedNameLimit)
            names << name;
    store({{namesKey, names}});
}

QString UserOptions::language() const
{
    return value(languageKey).toString();
}

void UserOptions::setLanguage(const QString& code)
{
    store({{languageKey, code.isEmpty() ? QVariant() : QVariant(code)}});
}

UserOptions::Network UserOptions::network() const
{
    Network n;
    const QString host = value(QStringLiteral("network/host")).toString().trimmed();
    // A blank host or one longer than 253 characters leaves n.host at the Network's own default;
    // the port and silence below work the same way.
    if (!host.isEmpty() && host.size() <= 253)
        n.host = host;
    bool ok = false;
    const int port = value(QStringLiteral("network/port")).toString().toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        n.port = port;
    n.user = value(QStringLiteral("network/user")).toString().left(100);
    n.tls = value(QStringLiteral("network/tls")).toString() == QLatin1String("true");
    const int silence = value(QStringLiteral("network/silence")).toString().toInt(&ok);
    if (ok && silence >= 5 && silence <= 600)
        n.silenceSeconds = silence;
    // Whether the root is one the protocol allows is network play's to say.
    n.topicRoot = value(QStringLiteral("network/topic_root")).toString().left(100);
    return n;
}

void UserOptions::setNetwork(const Network& network)
{
    store({{QStringLiteral("network/host"), network.host},
           {QStringLiteral("network/port"), network.port},
           {QStringLiteral("network/user"), network.user},
           {QStringLiteral("network/tls"), network.tls ? QStringLiteral("true") : QStringLiteral("false")},
           {QStringLiteral("network/silence"), network.silenceSeconds},
           {QStringLiteral("network/topic_root"), network.topicRoot}});
}
