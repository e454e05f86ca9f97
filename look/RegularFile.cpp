#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Opening a pipe without a writer, or some devices, waits; without blocking,
// the open returns at once and the descriptor tells what was opened, which
// no one can swap for something else between the look and the open.
bool openRegular(QFile& file, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;  // a device is not even opened: some act on an open
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
#else
bool openRegular(QFile& file, const QString& path)
{
    return QFileInfo(path).isFile() && (file.setFileName(path), file.open(QIODevice::ReadOnly));
}
#endif

}  // namespace

std::optional<FileBytes> ReadRegularFile(const QString& path, qint64 cap)
{
    QFile file;
    if (!openRegular(file, path))
        return std::nullopt;
    // One byte past the cap tells whether there is more; the file's size is
    // not trusted, as it may grow while it is read.
    FileBytes read;
    read.bytes = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    read.whole = read.bytes.size() <= cap;
    read.bytes.truncate(cap);
    return read;
}

std::optional<QByteArray> ReadWholeRegularFile(const QString& path, qint64 cap)
{
    std::optional<FileBytes> read = ReadRegularFile(path, cap);
    if (!read || !read->whole)
        return std::nullopt;
    return std::move(read->bytes);
}

bool IsAbsentOrRegularFile(const QString& path)
{
    const QFileInfo info(path);
    // A link that leads nowhere is not absent: a write would create
    // whatever it names.
    if (!info.exists() && !info.isSymLink())
        return true;
    return info.isFile();
}
