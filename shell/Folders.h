// Where the program's folders are. Two layouts:
//   portable  - Sounds/, Images/ and Data/ beside the executable (the build
//               tree, an unpacked folder); the program creates none of them.
//   installed - bin/climbfall with the art under share/climbfall/ and the
//               settings in the user's own data folder, since the program's
//               folder is not the user's to write.
#pragma once

#include <QString>

struct Folders {
    QString appFolder;     // ends in the platform's separator
    QString soundsFolder;  // appFolder + "Sounds" + separator when portable
    QString imagesFolder;
    QString dataFolder;
    // Installed only: the user's data folder may not exist yet and is made
    // when the settings are first written.
    bool createDataFolder = false;
};

// The portable layout. `executableDir` as
// QCoreApplication::applicationDirPath() gives it; a root folder already
// ends in a separator and gets no second one.
Folders FoldersFor(const QString& executableDir);

// The installed layout: Sounds/ and Images/ in `artDir`, the settings in
// `userDataDir` + "Data".
Folders InstalledFolders(const QString& executableDir, const QString& artDir, const QString& userDataDir);

// Portable when Sounds/, Images/ or Data/ stands beside the executable;
// installed when the art is found at `artFromExecutable` (relative to the
// executable's folder); portable otherwise, so that missing art stays a
// matter of missing files.
Folders FindFolders(const QString& executableDir, const QString& artFromExecutable, const QString& userDataDir);

// FindFolders for this build's install layout, with the user's data folder
// from QStandardPaths::AppDataLocation.
Folders FindFolders(const QString& executableDir);
