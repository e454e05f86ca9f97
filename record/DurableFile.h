// A file that text is appended to and that holds every append once the call
// returns: handed to the disk, not only to the operating system, so that a
// power cut right after loses nothing written. What the game journal needs.
#pragma once

#include <string>
#include <string_view>

namespace climbfall::record {

class DurableFile {
public:
    DurableFile() = default;
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Creates the file anew (`fresh`) or opens it to append; the folder's
    // entry for a new file is made durable too. False when it cannot be.
    bool open(const std::string& path, bool fresh);
    // Writes all of `text` at the end and waits until it is on the disk.
    bool append(std::string_view text);
    void close();
    bool isOpen() const { return fd >= 0; }

private:
    int fd = -1;
};

// Makes a rename or removal in `folder` durable.
bool syncFolder(const std::string& folder);

}  // namespace climbfall::record
