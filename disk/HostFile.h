#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "disk/FaultSeam.h"

namespace ds {

// An open host file descriptor, closed when it goes.
class HostFile {
public:
    HostFile() = default;
    explicit HostFile(int fd) : fd_(fd) {}
    HostFile(HostFile&& other) noexcept : fd_(other.release()) {}
    HostFile& operator=(HostFile&& other) noexcept;
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;
    ~HostFile() { reset(); }

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    int release();
    void reset();

private:
    int fd_ = -1;
};

// Every call the file layer makes to the host file system. Each one asks the
// fault seam first and turns a failure into the program's error number.
class HostIo {
public:
    FaultSeam seam;

    // The names of the entries of a directory. A failure is reported as one
    // of `purpose` (Open when looking for a file to read, Create when placing
    // one to write), since the same refusal means different things to each.
    std::vector<std::string> listDirectory(const std::filesystem::path& dir,
                                           HostOperation purpose);
    HostFile openForReading(const std::filesystem::path& file);
    HostFile openForUpdate(const std::filesystem::path& file);
    // Like openForUpdate, but an existing file the host will not let us
    // write is opened for reading only, and `writable` says which it was.
    HostFile openForRecords(const std::filesystem::path& file, bool& writable);
    // Creates a new file in the directory of `target`, under a name no
    // program name can take, to be put in its place by commitReplacing. An
    // existing target that may not be written is refused first (error 70).
    HostFile createBeside(const std::filesystem::path& target, std::filesystem::path& created);
    // Creates a file, or empties an existing one.
    HostFile createEmpty(const std::filesystem::path& file);

    // Reads up to `size` bytes from the current position; fewer at the end.
    std::size_t readBlock(const HostFile& file, std::uint8_t* data, std::size_t size);
    std::size_t readBlockAt(const HostFile& file, std::uint64_t offset, std::uint8_t* data,
                            std::size_t size);
    void writeBlock(const HostFile& file, const std::uint8_t* data, std::size_t size);
    void writeBlockAt(const HostFile& file, std::uint64_t offset, const std::uint8_t* data,
                      std::size_t size);
    std::uint64_t length(const HostFile& file);

    // Flushes a finished file to the disk and puts it in place of `target`.
    void commitReplacing(HostFile& file, const std::filesystem::path& written,
                         const std::filesystem::path& target);
    // Best effort: used to clear away a temporary file after a failure.
    void removeQuietly(const std::filesystem::path& file) noexcept;

private:
    void check(HostOperation operation);
};

}  // namespace ds
