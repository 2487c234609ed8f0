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

// Reads an open host file block by block through the host layer.
class HostFileSource : public ByteSource {
public:
    HostFileSource(HostIo& io, const HostFile& file) : io_(io), file_(file) {}
    std::size_t read(std::uint8_t* data, std::size_t size) override {
        return io_.readBlock(file_, data, size);
    }

private:
    HostIo& io_;
    const HostFile& file_;
};

// The whole 128-byte blocks under the record last written or read, kept in
// memory so that a run of record writes costs one host write per block: they
// go to the disk when a record outside them is written, or at the close.
struct HeldBlocks {
    std::uint64_t start = 0;          // file offset of the first block
    std::vector<std::uint8_t> bytes;  // empty when nothing is held
    bool changed = false;             // holds records the disk does not have yet

    bool holds(std::uint64_t from, std::uint64_t to) const {
        return !bytes.empty() && from >= start && to <= start + bytes.size();
    }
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
