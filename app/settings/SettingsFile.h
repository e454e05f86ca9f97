// The settings file pexol.dat in the Data folder: soundOn, twoDice and
// exactFinish, one per line as -1 (true) or 0 (false), each ending CR LF.
// No failure here is ever shown to the user.
#pragma once

#include <QByteArray>
#include <QString>

#include "SettingsParser.h"

// The file's name inside the data folder.
inline constexpr char settingsFileName[] = "pexol.dat";

// Pure: the values read from the file's content, defaults for the rest.
Settings ParseSettings(const QByteArray& content, Settings defaults);

// `dataFolder` ends in the platform's separator. Sets what the file holds and
// leaves the rest of `settings` as it was; false when the file cannot be
// opened, and then `settings` is untouched.
bool ReadSettingsFile(const QString& dataFolder, Settings& settings);

// Replaces the file as a whole (a crash or a full disk leaves the old file,
// never half of a new one). Creates no folder; false when it fails, which
// callers are free to ignore.
bool WriteSettingsFile(const QString& dataFolder, const Settings& settings);
