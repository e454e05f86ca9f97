#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "RegularFile.h"

#include <algorithm>
#include <string_view>

namespace {

QByteArray truth(bool value)
{
    return value ? QByteArrayLiteral("-1\r\n") : QByteArrayLiteral("0\r\n");
}

// For a Data folder that takes no new file while the file itself may be
// written. The text goes over the old one in place, with no truncation
// first, and the file is cut to it afterwards: a dozen bytes lie inside the
// disk block the old file already holds, so a full disk cannot empty it.
bool writeInPlace(const QString& path, const QByteArray& content)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    return file.write(content) == content.size() && file.flush() && file.resize(content.size());
}

}  // namespace

Settings ParseSettings(const QByteArray& content, Settings defaults)
{
    return ParseSettingsText(std::string_view(content.constData(), std::size_t(content.size())), defaults);
}

bool ReadSettingsFile(const QString& dataFolder, Settings& settings)
{
    std::optional<FileBytes> read = ReadRegularFile(dataFolder + QLatin1String(settingsFileName), settingsReadLimit);
    if (!read)
        return false;
    if (!read->whole) {
        // The line the limit cuts through is damaged: "01" cut after its "0"
        // would read as off.
        const qsizetype lastLineEnd = std::max(read->bytes.lastIndexOf('\r'), read->bytes.lastIndexOf('\n'));
        read->bytes.truncate(lastLineEnd + 1);
    }
    settings = ParseSettings(read->bytes, settings);
    return true;
}

bool WriteSettingsFile(const QString& dataFolder, const Settings& settings)
{
    const QString path = dataFolder + QLatin1String(settingsFileName);
    if (!IsAbsentOrRegularFile(path))
        return false;  // a device or a pipe under the file's name is left as it is
    const QByteArray content = truth(settings.soundOn) + truth(settings.twoDice) + truth(settings.exactFinish);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeInPlace(path, content);
    // A write or the flush that fails (a full disk) cancels the replacement:
    // the old file stays whole.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
