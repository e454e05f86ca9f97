// The three folders beside the executable. The program only reads from them
// (and writes the settings file); it never creates them.
#pragma once

#include <QString>

struct Folders {
    QString appFolder;     // ends in the platform's separator
    QString soundsFolder;  // appFolder + "Sounds" + separator
    QString imagesFolder;
    QString dataFolder;
};

// `executableDir` as QCoreApplication::applicationDirPath() gives it; a root
// folder already ends in a separator and gets no second one.
Folders FoldersFor(const QString& executableDir);
