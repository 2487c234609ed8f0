#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "disk/DrivePlace.h"
#include "disk/HostFile.h"
#include "disk/ItemReader.h"

namespace ds {

// How a file is open; the program picks one as 1 << n with n = 0..3.
enum class FileMode { Input = 1, Output = 2, Random = 4, Append = 8 };

// Reads an open host file whole, in one host read of at most `limit`
// bytes, at the first block asked for; hands it out block by block, each
// block a step at the fault seam. A failed read is made again at the next.
class HostFileSource : public ByteSource {
public:
    HostFileSource(HostIo& io, const HostFile& file, std::size_t limit) : io_(io), file_(file), limit_(limit) {}
    std::size_t read(std::uint8_t* data, std::size_t size) override;

private:
    HostIo& io_;
    const HostFile& file_;
    std::size_t limit_;
    bool loaded_ = false;
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// The whole 128-byte blocks under the record last written or read, kept
// apart so that a run of record writes is one block step for the fault
// seam: they go to the image of the file when a record outside them is
// written, or at the close. A block whose step failed is dropped.
struct HeldBlocks {
    std::uint64_t start = 0;          // file offset of the first block
    std::vector<std::uint8_t> bytes;  // empty when nothing is held
    bool changed = false;             // holds records the image does not have yet

    bool holds(std::uint64_t from, std::uint64_t to) const {
        return !bytes.empty() && from >= start && to <= start + bytes.size();
    }
};

// A random file's first bytes in memory, read in one host read at the first
// record (the whole of a pattern file), grown by another where records lie
// further on; records are read from it and written into it, and a save
// writes it in one host write at the close.
struct RecordImage {
    std::vector<std::uint8_t> bytes;  // the file's bytes 0..size(), zeros past its end
    std::uint64_t hostLength = 0;     // the file's length on the host
    std::uint64_t length = 0;         // its length with the records written
    bool loaded = false;
    bool written = false;
};

// One entry of the table of open files.
struct OpenFile {
    FileMode mode = FileMode::Input;
    HostFile host;
    // Input mode: the item reader over the file.
    std::unique_ptr<HostFileSource> source;
    std::unique_ptr<ItemReader> items;
    // Random mode: the record buffer and the width of the field over it
    // (0 until a field is defined).
    int recordLength = 128;
    std::string recordBuffer;
    int fieldWidth = 0;
    HeldBlocks held;
    RecordImage image;
    // False for a file that may be read but not replaced.
    bool writable = true;
    // Records are never written into the file itself: the first one makes a
    // complete copy of it under `scratch` (then `host`), which takes the
    // file's place at the close, so a save that fails half way leaves the
    // file as it was.
    DrivePlace place;
    std::filesystem::path scratch;  // empty until a record is written
    int failure = 0;                // the error that stopped the writing
};

}  // namespace ds
