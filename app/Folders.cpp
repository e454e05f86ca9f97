/*
 * Turns the executable's directory into native-separator paths ending in exactly one separator,
 * and derives the Sounds, Images and Data subfolders from it, each also ending in a separator.
 */
#include "Folders.h"

#include <QDir>

Folders FoldersFor(const QString& executableDir)
{
    const QChar separator = QDir::separator();
    Folders folders;
    folders.appFolder = QDir::toNativeSeparators(executableDir);
    if (!folders.appFolder.endsWith(separator))
        folders.appFolder += separator;
    folders.soundsFolder = folders.appFolder + QStringLiteral("Sounds") + separator;
    folders.imagesFolder = folders.appFolder + QStringLiteral("Images") + separator;
    folders.dataFolder = folders.appFolder + QStringLiteral("Data") + separator;
    return folders;
}
