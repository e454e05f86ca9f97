// Reading what lies in Data/, Sounds/ and Images/. Anyone may put anything
// under those names: a device or a pipe would block an open or a read for
// ever, or never end, so only regular files are read, and never more than a
// size that fits their kind.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct FileBytes {
    QByteArray bytes;    // at most the cap
    bool whole = false;  // false when the file holds more than the cap
};

// Nothing when `path` is missing, unreadable, or is not a regular file (a
// link is followed to what it names); otherwise its first `cap` bytes.
std::optional<FileBytes> ReadRegularFile(const QString& path, qint64 cap);

// The whole file, or nothing when it is larger than `cap` or cannot be read
// as ReadRegularFile says.
std::optional<QByteArray> ReadWholeRegularFile(const QString& path, qint64 cap);

// Whether `path` names nothing at all, or a regular file (through links):
// the only names a write may create or replace.
bool IsAbsentOrRegularFile(const QString& path);
