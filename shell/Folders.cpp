/*
 * Works out the program's folders. FindFolders looks at which folders exist and then chooses
 * between FoldersFor and InstalledFolders. Every path it returns ends in the native separator, so
 * callers can add a file name directly. No folder is created here; createDataFolder only tells the
 * settings writer to make one.
 */
#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The path becomes native first, so the end check compares like with like. For example, "/usr/bin"
// becomes "/usr/bin/", and "C:/" becomes "C:\" with no second separator.
QString withSeparator(const QString& folder)
{
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

// This is false both for a missing entry and for a plain file that has the name.
bool hasFolder(const QString& parent, const char* name)
{
    return QFileInfo(QDir(parent).filePath(QString::fromLatin1(name))).isDir();
}

}  // namespace

Folders FoldersFor(const QString& executableDir)
{
    const QChar separator = QDir::separator();
    Folders folders;
    folders.appFolder = withSeparator(executableDir);
    folders.soundsFolder = folders.appFolder + QStringLiteral("Sounds") + separator;
    folders.imagesFolder = folders.appFolder + QStringLiteral("Images") + separator;
    folders.dataFolder = folders.appFolder + QStringLiteral("Data") + separator;
    return folders;
}

Folders InstalledFolders(const QString& executableDir, const QString& artDir, const QString& userDataDir)
{
    const QChar separator = QDir::separator();
    // The joined path, such as "/usr/bin/../share/climbfall", is cleaned to
    // "/usr/share/climbfall/".
    const QString art = withSeparator(QDir::cleanPath(artDir));
    Folders folders;
    folders.appFolder = withSeparator(executableDir);
    folders.soundsFolder = art + QStringLiteral("Sounds") + separator;
    folders.imagesFolder = art + QStringLiteral("Images") + separator;
    folders.dataFolder = withSeparator(userDataDir) + QStringLiteral("Data") + separator;
    folders.createDataFolder = true;
    return folders;
}

Folders FindFolders(const QString& executableDir, const QString& artFromExecutable, const QString& userDataDir)
{
    // Any one of the three folders beside the executable makes the layout portable, even if the
    // installed art also exists.
    const bool portable = hasFolder(executableDir, "Sounds") || hasFolder(executableDir, "Images")
                          || hasFolder(executableDir, "Data");
    const QString artDir = QDir(executableDir).filePath(artFromExecutable);
    if (!portable && (hasFolder(artDir, "Sounds") || hasFolder(artDir, "Images")))
        return InstalledFolders(executableDir, artDir, userDataDir);
    return FoldersFor(executableDir);
}

Folders FindFolders(const QString& executableDir)
{
    return FindFolders(executableDir, QStringLiteral(CLIMBFALL_ART_FROM_BIN),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
