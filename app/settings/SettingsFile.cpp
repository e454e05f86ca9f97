#include "SettingsFile.h"

#include <QFile>
#include <QSaveFile>

#include <string_view>

namespace {

// Three short lines; anything past this is not settings and is not read, so
// a stray huge file in its place costs nothing.
constexpr qint64 readLimit = 64 * 1024;

QByteArray truth(bool value)
{
    return value ? QByteArrayLiteral("-1\r\n") : QByteArrayLiteral("0\r\n");
}

}  // namespace

Settings ParseSettings(const QByteArray& content, Settings defaults)
{
    return ParseSettingsText(std::string_view(content.constData(), std::size_t(content.size())), defaults);
}

bool ReadSettingsFile(const QString& dataFolder, Settings& settings)
{
    QFile file(dataFolder + QLatin1String(settingsFileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    settings = ParseSettings(file.read(readLimit), settings);
    return true;
}

bool WriteSettingsFile(const QString& dataFolder, const Settings& settings)
{
    QSaveFile file(dataFolder + QLatin1String(settingsFileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(truth(settings.soundOn) + truth(settings.twoDice) + truth(settings.exactFinish));
    return file.commit();
}
