/*
 * Holds a raw POSIX descriptor in fd: open() sets it, append() writes and then calls fdatasync(),
 * and close() or the destructor releases it. syncFolder() calls fsync() on a folder so that an
 * entry made in it lasts.
 */
#include "DurableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace climbfall::record {

namespace {

std::string folderOf(const std::string& path)
{
    // "game.rec" gives ".", "/game.rec" gives "/", and "a/b/c.rec" gives "a/b".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

DurableFile::~DurableFile()
{
    close();
}

bool DurableFile::open(const std::string& path, bool fresh)
{
    close();
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (fresh ? O_CREAT | O_TRUNC : 0);
    // Only its player's to read: a record holds the players' names.
    fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0)
        return false;
    if (fresh && !syncFolder(folderOf(path))) {
        close();
        return false;
    }
    return true;
}

bool DurableFile::append(std::string_view text)
{
    if (fd < 0)
        return false;
    // write may take only part of text, or be interrupted by a signal (EINTR) before writing
    // anything, so it is repeated until all of text is written.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fdatasync(fd) == 0;
}

void DurableFile::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool syncFolder(const std::string& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

}  // namespace climbfall::record
