// Random files of fixed records, kept on the disk in whole 128-byte blocks.
#include <algorithm>
#include <vector>

#include "display/BasicError.h"
#include "display/FileSystem.h"

namespace ds {
namespace {

constexpr std::uint64_t kBlock = 128;

std::uint64_t roundUpToBlock(std::uint64_t n) { return (n + kBlock - 1) / kBlock * kBlock; }

// Where record `record` starts; errors 63 and 5 for numbers below 1.
std::uint64_t recordOffset(long record, int length) {
    if (record == 0) throw BasicError(kBadRecordNumber);
    if (record < 0) throw BasicError(kIllegalFunctionCall);
    return static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(length);
}

}  // namespace

OpenFile& FileSystem::randomEntry(int number) {
    if (!isOpen(number) || files_[number]->mode != FileMode::Random) throw BasicError(kBadFileMode);
    return *files_[number];
}

void FileSystem::defineRecordField(int number, int width) {
    OpenFile& f = openEntry(number);
    if (f.mode != FileMode::Random) throw BasicError(kBadFileMode);
    if (width < 0 || width > f.recordLength) throw BasicError(kFieldOverflow);
    f.fieldWidth = width;
}

void FileSystem::setRecordField(int number, const std::string& text) {
    OpenFile& f = randomEntry(number);
    std::string value = text.substr(0, static_cast<std::size_t>(f.fieldWidth));
    value.resize(static_cast<std::size_t>(f.fieldWidth), ' ');
    std::copy(value.begin(), value.end(), f.recordBuffer.begin());
}

std::string FileSystem::recordField(int number) const {
    if (!isOpen(number) || files_[number]->mode != FileMode::Random) throw BasicError(kBadFileMode);
    const OpenFile& f = *files_[number];
    return f.recordBuffer.substr(0, static_cast<std::size_t>(f.fieldWidth));
}

// The blocks that hold the record are read, changed and written back whole,
// so a new file ends at a block boundary with zeros after the last record.
void FileSystem::writeRecord(int number, long record) {
    OpenFile& f = randomEntry(number);
    std::uint64_t start = recordOffset(record, f.recordLength);
    std::uint64_t end = start + static_cast<std::uint64_t>(f.recordLength);
    std::uint64_t blockStart = start / kBlock * kBlock;
    std::uint64_t blockEnd = roundUpToBlock(end);

    std::vector<std::uint8_t> blocks(blockEnd - blockStart, 0);
    if (io_.length(f.host) > blockStart) io_.readBlockAt(f.host, blockStart, blocks.data(), blocks.size());
    std::copy(f.recordBuffer.begin(), f.recordBuffer.end(), blocks.begin() + (start - blockStart));
    io_.writeBlockAt(f.host, blockStart, blocks.data(), blocks.size());
}

// A record past the end of the file reads as zeros; a failed read keeps the
// buffer as it was.
void FileSystem::readRecord(int number, long record) {
    OpenFile& f = randomEntry(number);
    std::uint64_t start = recordOffset(record, f.recordLength);
    std::string data(static_cast<std::size_t>(f.recordLength), '\0');
    io_.readBlockAt(f.host, start, reinterpret_cast<std::uint8_t*>(data.data()), data.size());
    f.recordBuffer = std::move(data);
}

}  // namespace ds
