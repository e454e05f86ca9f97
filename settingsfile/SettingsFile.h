// The settings file pexol.dat in the Data folder: soundOn, twoDice and
// exactFinish, one per line as -1 (true) or 0 (false), each ending CR LF.
// No failure here is ever shown to the user.
#pragma once

#include <QByteArray>
#include <QString>

#include "SettingsParser.h"

// The file's name inside the data folder.
inline constexpr char settingsFileName[] = "pexol.dat";
// Three short lines; anything past this is not settings and is not read, so
// a stray huge file in its place costs nothing.
inline constexpr qint64 settingsReadLimit = 4 * 1024;

// Pure: the values read from the file's content, defaults for the rest.
Settings ParseSettings(const QByteArray& content, Settings defaults);

// `dataFolder` ends in the platform's separator. Sets what the file holds and
// leaves the rest of `settings` as it was; false when the file cannot be
// opened, and then `settings` is untouched. Of a file larger than
// settingsReadLimit only the lines that end within the limit are read: the
// line the limit cuts through is damaged, never read as a shorter number.
bool ReadSettingsFile(const QString& dataFolder, Settings& settings);

// Replaces the file as a whole (a crash or a full disk leaves the old file,
// never half of a new one). Creates no folder; false when it fails, which
// callers are free to ignore.
bool WriteSettingsFile(const QString& dataFolder, const Settings& settings);
