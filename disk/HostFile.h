#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "disk/DrivePlace.h"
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
    std::vector<std::string> listDirectory(const std::filesystem::path& dir, HostOperation purpose);
    // Opens an existing regular file to read. Anything else found there (a
    // pipe, a device, a directory, put in its place since it was looked
    // up) is refused as missing, without being waited for.
    HostFile openForReading(const std::filesystem::path& file);
    // Opens a file to write where it is, created if missing (append mode).
    HostFile openForUpdate(const std::filesystem::path& file);
    // Creates a file, or empties an existing one (output mode).
    HostFile createEmpty(const std::filesystem::path& file);
    // Whether a save may replace this file: a file whose own write bits are
    // all clear may not, even for root, who could otherwise.
    bool mayReplace(const std::filesystem::path& file);
    // Whether a new file may be made in the directory `dir` (error 70 when
    // it may not), before anything is made there.
    void checkMayCreateIn(const std::filesystem::path& dir);
    // The same question without a step at the seam.
    bool mayCreateIn(const std::filesystem::path& dir);
    // Creates a new file to read and write in the directory of
    // `place.file`, under a name no program name can take, to be put in its
    // place by commitReplacing. A file there that may not be replaced is
    // refused first (error 70); the new file takes its permissions.
    HostFile createBeside(const DrivePlace& place, std::filesystem::path& created);
    // Copies the whole of one file into another, from the start (holes stay
    // holes, so a sparse file costs no room).
    void copyContents(const HostFile& from, const HostFile& to);

    // One step of the program's file I/O at the fault seam, which counts
    // reads and writes in 128-byte blocks, as the disks the program was made
    // for moved them, whatever host calls carry the bytes: a file is read
    // and written whole, and its blocks are steps of that one call.
    void step(HostOperation operation);
    // Up to `count` such steps one after the other, stopping at the first to
    // fail; the caller keeps the work of those that ran, then raises the
    // failure (raiseHostError) as `step` would have.
    [[nodiscard]] FaultSeam::Run stepRun(HostOperation operation, long count) {
        return seam.checkRun(operation, count);
    }
    // Host calls that make no step of their own, the caller having counted
    // its steps. Up to `size` bytes from `offset`, fewer at the end.
    std::size_t readAt(const HostFile& file, std::uint64_t offset, std::uint8_t* data, std::size_t size);
    void writeAt(const HostFile& file, std::uint64_t offset, const std::uint8_t* data, std::size_t size);
    // The file's first bytes, at most `limit` of them, in one host read.
    std::vector<std::uint8_t> readWhole(const HostFile& file, std::size_t limit);
    std::uint64_t length(const HostFile& file);

    // Flushes a finished file to the disk and puts it in place of
    // `place.file`, keeping the file it replaces as a previous version
    // (disk/PreviousVersions.h).
    void commitReplacing(HostFile& file, const std::filesystem::path& written, const DrivePlace& place);
    // Best effort: used to clear away a temporary file after a failure.
    void removeQuietly(const std::filesystem::path& file) noexcept;
};

// Flushes a directory's entries to the disk, so that a new name in it
// survives a crash; a directory that cannot be flushed is no reason to call
// a save failed.
void flushDirectory(const std::filesystem::path& dir) noexcept;

}  // namespace ds
