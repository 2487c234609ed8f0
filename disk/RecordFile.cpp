// Random files of fixed records, kept on the disk in whole 128-byte blocks.
#include <algorithm>
#include <vector>

#include "base/ProgramError.h"
#include "disk/FileSystem.h"

namespace ds {
namespace {

constexpr std::uint64_t kBlock = 128;

std::uint64_t roundUpToBlock(std::uint64_t n) { return (n + kBlock - 1) / kBlock * kBlock; }

// Where record `record` starts; errors 63 and 5 for numbers below 1.
std::uint64_t recordOffset(long record, int length) {
    if (record == 0) throw ProgramError(kBadRecordNumber);
    if (record < 0) throw ProgramError(kIllegalFunctionCall);
    return static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(length);
}

}  // namespace

OpenFile& FileSystem::randomEntry(int number) {
    if (!isOpen(number) || files_[number]->mode != FileMode::Random) throw ProgramError(kBadFileMode);
    return *files_[number];
}

void FileSystem::defineRecordField(int number, int width) {
    OpenFile& f = openEntry(number);
    if (f.mode != FileMode::Random) throw ProgramError(kBadFileMode);
    if (width < 0 || width > f.recordLength) throw ProgramError(kFieldOverflow);
    f.fieldWidth = width;
}

void FileSystem::setRecordField(int number, const std::string& text) {
    OpenFile& f = randomEntry(number);
    std::string value = text.substr(0, static_cast<std::size_t>(f.fieldWidth));
    value.resize(static_cast<std::size_t>(f.fieldWidth), ' ');
    std::copy(value.begin(), value.end(), f.recordBuffer.begin());
}

std::string FileSystem::recordField(int number) const {
    if (!isOpen(number) || files_[number]->mode != FileMode::Random) throw ProgramError(kBadFileMode);
    const OpenFile& f = *files_[number];
    return f.recordBuffer.substr(0, static_cast<std::size_t>(f.fieldWidth));
}

// The blocks that hold the record are read once, changed in memory by every
// record written into them, and written back whole when a record outside
// them is written or the file is closed; so a new file ends at a block
// boundary with zeros after the last record. They go to the copy of the
// file, never to the file itself.
void FileSystem::writeRecord(int number, long record) {
    OpenFile& f = randomEntry(number);
    std::uint64_t start = recordOffset(record, f.recordLength);
    std::uint64_t end = start + static_cast<std::uint64_t>(f.recordLength);
    if (!f.writable) throw ProgramError(kDiskWriteProtected);
    if (f.failure) throw ProgramError(f.failure);
    try {
        if (f.scratch.empty()) startCopy(f);
        if (!f.held.holds(start, end)) holdBlocks(f, start, end);
    } catch (const ProgramError& err) {
        f.failure = err.number;
        throw;
    }
    auto into = f.held.bytes.begin() + static_cast<std::ptrdiff_t>(start - f.held.start);
    std::copy(f.recordBuffer.begin(), f.recordBuffer.end(), into);
    f.held.changed = true;
}

// The copy the records go to: beside the file (the file a link names), with
// all of the file's bytes, so that a longer old file keeps its tail.
void FileSystem::startCopy(OpenFile& f) {
    std::filesystem::path scratch;
    HostFile copy = io_.createBeside(f.place, scratch);
    try {
        if (f.host.isOpen()) io_.copyContents(f.host, copy);
    } catch (...) {
        copy.reset();
        io_.removeQuietly(scratch);
        throw;
    }
    f.host = std::move(copy);
    f.scratch = std::move(scratch);
}

// At the close: the last blocks reach the copy, and the copy takes the
// file's place. After a failure, or on any failure here, the copy goes and
// the file stays as it was.
void FileSystem::finishRecords(OpenFile& f) {
    if (f.scratch.empty()) return;
    auto discard = [&] {
        f.host.reset();
        io_.removeQuietly(f.scratch);
    };
    if (f.failure) return discard();
    try {
        writeHeldBlocks(f);
        io_.commitReplacing(f.host, f.scratch, f.place);
    } catch (...) {
        discard();
        throw;
    }
}

// A record past the end of the file reads as zeros; a failed read keeps the
// buffer as it was.
void FileSystem::readRecord(int number, long record) {
    OpenFile& f = randomEntry(number);
    std::uint64_t start = recordOffset(record, f.recordLength);
    std::uint64_t end = start + static_cast<std::uint64_t>(f.recordLength);
    std::string data(static_cast<std::size_t>(f.recordLength), '\0');
    if (f.held.holds(start, end)) {
        auto from = f.held.bytes.begin() + static_cast<std::ptrdiff_t>(start - f.held.start);
        std::copy(from, from + f.recordLength, data.begin());
    } else if (f.host.isOpen()) {
        // The disk has this record as it was last written: a record is only
        // ever written while all of it is held, and held blocks reach the
        // disk before others are taken.
        io_.readBlockAt(f.host, start, reinterpret_cast<std::uint8_t*>(data.data()), data.size());
    }
    f.recordBuffer = std::move(data);
}

// Writes the blocks held for `f` out and holds the blocks of bytes
// start...end instead, as the disk has them (zeros past its end).
void FileSystem::holdBlocks(OpenFile& f, std::uint64_t start, std::uint64_t end) {
    writeHeldBlocks(f);
    HeldBlocks next;
    next.start = start / kBlock * kBlock;
    next.bytes.assign(roundUpToBlock(end) - next.start, 0);
    f.held = {};
    if (io_.length(f.host) > next.start)
        io_.readBlockAt(f.host, next.start, next.bytes.data(), next.bytes.size());
    f.held = std::move(next);
}

// Blocks that could not be written are dropped; the save has failed, and
// its copy goes at the close.
void FileSystem::writeHeldBlocks(OpenFile& f) {
    if (!f.held.changed) return;
    f.held.changed = false;
    try {
        io_.writeBlockAt(f.host, f.held.start, f.held.bytes.data(), f.held.bytes.size());
    } catch (...) {
        f.held = {};
        throw;
    }
}

}  // namespace ds
