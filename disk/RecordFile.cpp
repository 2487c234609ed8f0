// Random files of fixed records, kept on the disk in whole 128-byte blocks.
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "base/ProgramError.h"
#include "disk/FileSystem.h"

namespace ds {
namespace {

constexpr std::uint64_t kBlock = 128;
// The first read of a record file: all of a pattern file.
constexpr std::uint64_t kFirstRead = 8064;
// How far records may lie: far more than the program's, and what memory
// the image of a file may take.
constexpr std::uint64_t kMaxImage = std::uint64_t{1} << 20;

std::uint64_t roundUpToBlock(std::uint64_t n) { return (n + kBlock - 1) / kBlock * kBlock; }

// Where record `record` starts; errors 63 and 5 for numbers below 1, 63
// for a record past what the file layer keeps.
std::uint64_t recordOffset(long record, int length) {
    if (record == 0) throw ProgramError(kBadRecordNumber);
    if (record < 0) throw ProgramError(kIllegalFunctionCall);
    const std::uint64_t start = static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(length);
    if (start + static_cast<std::uint64_t>(length) > kMaxImage) throw ProgramError(kBadRecordNumber);
    return start;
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

// The blocks that hold the record are taken from the image once, changed
// by every record written into them, and put back whole when a record
// outside them is written or the file is closed; so a new file ends at a
// block boundary with zeros after the last record. They go to the copy of
// the file, never to the file itself.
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

// At the close: the last blocks reach the image, the image the copy, and
// the copy takes the file's place. After a failure, or on any failure here,
// the copy goes and the file stays as it was.
void FileSystem::finishRecords(OpenFile& f) {
    if (f.scratch.empty()) return;
    auto discard = [&] {
        f.host.reset();
        io_.removeQuietly(f.scratch);
    };
    if (f.failure) return discard();
    try {
        writeHeldBlocks(f);
        const RecordImage& image = f.image;
        if (image.written)
            io_.writeAt(f.host, 0, image.bytes.data(),
                        static_cast<std::size_t>(std::min<std::uint64_t>(image.bytes.size(), image.length)));
        io_.commitReplacing(f.host, f.scratch, f.place);
    } catch (...) {
        discard();
        throw;
    }
}

void FileSystem::readRecord(int number, long record) { loadRecord(randomEntry(number), record); }

void FileSystem::readRecords(int number, long first, long last, const std::function<void(const RecordFields&)>& take) {
    OpenFile& f = randomEntry(number);
    const auto length = static_cast<std::size_t>(f.recordLength), width = static_cast<std::size_t>(f.fieldWidth);
    for (long record = first; record <= last;) {
        // The first of a run as a record alone is read: its errors, its
        // step, the image grown to reach it.
        loadRecord(f, record);
        const long more = recordsInImage(f, record + 1, last);
        if (more == 0) {
            take({f.recordBuffer.data(), length, width, 1});
            ++record;
            continue;
        }
        const FaultSeam::Run run = io_.stepRun(HostOperation::Read, more);
        const char* const bytes = reinterpret_cast<const char*>(f.image.bytes.data());
        const char* const from = bytes + static_cast<std::size_t>(record - 1) * length;
        take({from, length, width, 1 + run.passed});
        record += 1 + run.passed;
        f.recordBuffer.assign(from + static_cast<std::size_t>(run.passed) * length, length);
        if (run.hostError) raiseHostError(HostOperation::Read, run.hostError);
    }
}

// How many of records first...last a read takes from the image as it
// stands, without growing it: none while blocks are held, since a record
// may then be there instead.
long FileSystem::recordsInImage(const OpenFile& f, long first, long last) const {
    if (!f.held.bytes.empty() || !f.host.isOpen()) return 0;
    const auto length = static_cast<std::uint64_t>(f.recordLength);
    const auto whole = static_cast<long>(f.image.bytes.size() / length);
    return std::max(0L, std::min(last, whole) - first + 1);
}

// A record past the end of the file reads as zeros; a failed read keeps the
// buffer as it was.
void FileSystem::loadRecord(OpenFile& f, long record) {
    const std::uint64_t start = recordOffset(record, f.recordLength);
    const std::uint64_t end = start + static_cast<std::uint64_t>(f.recordLength);
    const auto length = static_cast<std::size_t>(f.recordLength);
    if (f.held.holds(start, end)) {
        f.recordBuffer.assign(reinterpret_cast<const char*>(f.held.bytes.data() + (start - f.held.start)), length);
    } else if (f.host.isOpen()) {
        // The image has this record as it was last written: a record is
        // only ever written while all of it is held, and held blocks reach
        // the image before others are taken.
        io_.step(HostOperation::Read);
        coverRecords(f, end);
        f.recordBuffer.assign(reinterpret_cast<const char*>(f.image.bytes.data() + start), length);
    } else {
        f.recordBuffer.assign(length, '\0');
    }
}

// Makes the image reach at least `end`: the first time the file's first
// bytes, then as far again, each in one host read.
void FileSystem::coverRecords(OpenFile& f, std::uint64_t end) {
    RecordImage& image = f.image;
    if (!image.loaded) {
        image.hostLength = image.length = f.host.isOpen() ? io_.length(f.host) : 0;
        image.loaded = true;
    }
    const std::uint64_t covered = image.bytes.size();
    if (end <= covered) return;
    const std::uint64_t reach = std::min(kMaxImage, roundUpToBlock(std::max({end, kFirstRead, 2 * covered})));
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(reach), 0);
    std::copy(image.bytes.begin(), image.bytes.end(), grown.begin());
    if (f.host.isOpen() && image.hostLength > covered) {
        const auto want = static_cast<std::size_t>(std::min(image.hostLength, reach) - covered);
        io_.readAt(f.host, covered, grown.data() + covered, want);
    }
    image.bytes = std::move(grown);
}

// Puts the blocks held for `f` into the image and holds the blocks of bytes
// start...end instead, as the image has them (zeros past its end).
void FileSystem::holdBlocks(OpenFile& f, std::uint64_t start, std::uint64_t end) {
    writeHeldBlocks(f);
    HeldBlocks next;
    next.start = start / kBlock * kBlock;
    next.bytes.assign(static_cast<std::size_t>(roundUpToBlock(end) - next.start), 0);
    f.held = {};
    coverRecords(f, next.start + next.bytes.size());
    if (f.image.length > next.start) {
        io_.step(HostOperation::Read);
        std::copy_n(f.image.bytes.begin() + static_cast<std::ptrdiff_t>(next.start), next.bytes.size(),
                    next.bytes.begin());
    }
    f.held = std::move(next);
}

// Blocks whose step failed are dropped; the save has failed, and its copy
// goes at the close.
void FileSystem::writeHeldBlocks(OpenFile& f) {
    if (!f.held.changed) return;
    f.held.changed = false;
    try {
        io_.step(HostOperation::Write);
    } catch (...) {
        f.held = {};
        throw;
    }
    RecordImage& image = f.image;
    std::copy(f.held.bytes.begin(), f.held.bytes.end(),
              image.bytes.begin() + static_cast<std::ptrdiff_t>(f.held.start));
    image.length = std::max<std::uint64_t>(image.length, f.held.start + f.held.bytes.size());
    image.written = true;
}

}  // namespace ds
