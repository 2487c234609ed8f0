#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/ProgramError.h"
#include "disk/FileSystem.h"
#include "disk/IntegerCoding.h"
#include "support/ErrorOf.h"
#include "support/FileTestDrive.h"
#include "support/WriteProtection.h"

namespace ds {
namespace {

using testing::Bytes;
using testing::errorOf;
using testing::TempDrive;

constexpr FileMode kInput = FileMode::Input, kRandom = FileMode::Random;

struct RecordFile : ::testing::Test {
    TempDrive drive;
    FileSystem files{drive.dir()};

    void openPattern(const std::string& name) {
        files.openFile(1, name, kRandom, 2);
        files.defineRecordField(1, 2);
    }
    void writeWords(int count, int (*word)(int)) {
        for (int i = 0; i < count; ++i) {
            files.setRecordField(1, encodeInteger(static_cast<std::int16_t>(word(i))));
            files.writeRecord(1, i + 1);
        }
    }
};

int wordOf(int i) { return i * 7 - 3000; }

TEST(IntegerCoding, TwoBytesLowFirst) {
    struct Case {
        std::int16_t value;
        std::string text;
    };
    for (const Case& c : {Case{0, std::string(2, '\0')}, Case{16, std::string("\x10\0", 2)}, Case{0x1234, "\x34\x12"},
                          Case{-1, "\xFF\xFF"}, Case{-32768, std::string("\0\x80", 2)}}) {
        EXPECT_EQ(encodeInteger(c.value), c.text) << c.value;
        EXPECT_EQ(decodeInteger(c.text), c.value) << c.value;
    }
    EXPECT_EQ(decodeInteger("\x01\x02"
                            "extra"),
              0x0201);
    EXPECT_EQ(errorOf([] { decodeInteger("A"); }), kIllegalFunctionCall);
    EXPECT_EQ(errorOf([] { decodeInteger(""); }), kIllegalFunctionCall);
}

TEST(IntegerCoding, ARunOfFieldsAsOneByOne) {
    const std::string bytes = "\x01\x02\x03\x04\x05\x06\x07\x08\x09";
    struct Case {
        std::size_t length, width;
        long count;
        std::vector<std::uint16_t> words;
    };
    const Case cases[] = {
        {2, 2, 4, {0x0201, 0x0403, 0x0605, 0x0807}},  // whole records of two bytes
        {3, 2, 3, {0x0201, 0x0504, 0x0807}},          // the field at the start of longer records
        {3, 3, 2, {0x0201, 0x0504}},
        {2, 2, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint16_t> words(c.words.size() + 1, 0xAAAA);
        decodeIntegers({bytes.data(), c.length, c.width, c.count}, words);
        EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.end() - 1), c.words) << c.length << " " << c.width;
        EXPECT_EQ(words.back(), 0xAAAA) << "a word past the run was written";
    }
    std::vector<std::uint16_t> word(1);
    EXPECT_EQ(errorOf([&] { decodeIntegers({bytes.data(), 2, 1, 1}, word); }), kIllegalFunctionCall);
    EXPECT_EQ(errorOf([&] { decodeIntegers({bytes.data(), 2, 0, 1}, word); }), kIllegalFunctionCall);
}

// Records read in runs give the fields, errors and seam counts that the
// same records read one by one give: from a short file, across the first
// read of the file's image, from blocks held by a write, from longer
// records, from a file that is not there, with reads failing on the way.
TEST(RecordRuns, ReadAsRecordByRecord) {
    struct Case {
        const char* what;
        long fileLength;  // -1: no file
        int length, width;
        long writtenRecord;  // 0: none
        int failAt, times;
    };
    const Case cases[] = {
        {"a whole pattern", 8000, 2, 2, 0, 0, 1},
        {"the first read failing", 8000, 2, 2, 0, 1, 1},
        {"three failing in a row", 8000, 2, 2, 0, 2, 3},
        {"the last record failing", 8000, 2, 2, 0, 4000, 1},
        {"past the first read of the image", 9000, 2, 2, 0, 4033, 2},
        {"a short file", 101, 2, 2, 0, 50, 1},
        {"longer records", 20000, 3, 2, 0, 100, 1},
        {"held blocks", 8000, 2, 2, 10, 70, 1},
        {"no file", -1, 2, 2, 0, 1, 1},
    };
    constexpr long kRecords = 4600;  // past the end of most of the files
    struct Reading {
        std::vector<std::string> fields;
        std::vector<std::pair<long, int>> errors;  // record, error
        bool operator==(const Reading&) const = default;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDrive drive;
        if (c.fileLength >= 0) {
            Bytes bytes(static_cast<std::size_t>(c.fileLength));
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
            drive.write("R.DAT", bytes);
        }
        auto opened = [&](FileSystem& files) {
            files.openFile(1, "R.DAT", kRandom, c.length);
            files.defineRecordField(1, c.width);
            if (c.writtenRecord) {
                files.setRecordField(1, "WR");
                files.writeRecord(1, c.writtenRecord);
            }
            if (c.failAt) files.faults().failAt(HostOperation::Read, c.failAt, ENOMEDIUM, c.times);
        };
        FileSystem oneByOne{drive.dir()}, inRuns{drive.dir()};
        opened(oneByOne);
        opened(inRuns);
        Reading expected, got;
        for (long record = 1; record <= kRecords; ++record) {
            if (int e = errorOf([&] { oneByOne.readRecord(1, record); })) expected.errors.push_back({record, e});
            expected.fields.push_back(oneByOne.recordField(1));
        }
        long next = 1;
        const auto take = [&](const RecordFields& fields) {
            for (long i = 0; i < fields.count; ++i) got.fields.emplace_back(fields[i]);
            next += fields.count;
        };
        while (next <= kRecords) {
            if (int e = errorOf([&] { inRuns.readRecords(1, next, kRecords, take); })) {
                got.errors.push_back({next, e});
                got.fields.push_back(inRuns.recordField(1));
                ++next;
            }
        }
        EXPECT_EQ(got.errors, expected.errors);
        EXPECT_TRUE(got.fields == expected.fields);
        EXPECT_EQ(inRuns.faults().failuresGiven(), oneByOne.faults().failuresGiven());
        EXPECT_EQ(expected.errors.size(), c.failAt && c.fileLength >= 0 ? static_cast<std::size_t>(c.times) : 0u);
    }
}

TEST_F(RecordFile, FourThousandRecordsFillWholeBlocks) {
    openPattern("P.PTN");
    writeWords(4000, wordOf);
    files.closeFile(1);
    Bytes file = drive.read("P.PTN");
    ASSERT_EQ(file.size(), 8064u);
    for (int i = 0; i < 4000; ++i) {
        auto w = static_cast<std::uint16_t>(wordOf(i));
        ASSERT_EQ(file[2 * i], w & 0xFF) << i;
        ASSERT_EQ(file[2 * i + 1], w >> 8) << i;
    }
    for (std::size_t i = 8000; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << i;
}

TEST_F(RecordFile, RecordsPastTheEndReadAsZeros) {
    Bytes hundred(100);
    for (int i = 0; i < 100; ++i) hundred[i] = static_cast<std::uint8_t>(i + 1);
    drive.write("SHORT.PTN", hundred);
    openPattern("SHORT.PTN");
    files.setRecordField(1, "zz");
    for (int r = 1; r <= 4000; ++r) {
        files.readRecord(1, r);
        int expected = r <= 50 ? static_cast<std::int16_t>((2 * r - 1) | ((2 * r) << 8)) : 0;
        ASSERT_EQ(decodeInteger(files.recordField(1)), expected) << r;
    }
    files.closeFile(1);
    EXPECT_EQ(drive.read("SHORT.PTN"), hundred);  // reading never grows the file
}

TEST_F(RecordFile, WritingOverALongerFileKeepsItsTail) {
    Bytes old(9000, 0xEE);
    drive.write("OLD.PTN", old);
    openPattern("OLD.PTN");
    writeWords(4000, wordOf);
    files.closeFile(1);
    Bytes file = drive.read("OLD.PTN");
    ASSERT_EQ(file.size(), 9000u);
    EXPECT_EQ(file[0], static_cast<std::uint8_t>(wordOf(0) & 0xFF));
    for (std::size_t i = 8000; i < 9000; ++i) ASSERT_EQ(file[i], 0xEE) << i;
}

TEST_F(RecordFile, AWriteGrowsAShortFileToItsBlockEnd) {
    Bytes old(100, 0x55);
    drive.write("ODD.PTN", old);
    openPattern("ODD.PTN");
    files.setRecordField(1, "AB");
    files.writeRecord(1, 1);
    files.writeRecord(1, 65);  // bytes 128-129: the second block
    files.closeFile(1);
    Bytes file = drive.read("ODD.PTN");
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(file[0], 'A');
    EXPECT_EQ(file[2], 0x55);  // the rest of the old data stays
    EXPECT_EQ(file[99], 0x55);
    EXPECT_EQ(file[100], 0);  // the block is filled with zeros
    EXPECT_EQ(file[128], 'A');
    EXPECT_EQ(file[255], 0);
}

TEST_F(RecordFile, FieldIsCutOrFilledWithBlanks) {
    files.openFile(1, "F.DAT", kRandom, 4);
    files.defineRecordField(1, 3);
    files.setRecordField(1, "ABCDE");
    EXPECT_EQ(files.recordField(1), "ABC");
    files.setRecordField(1, "X");
    EXPECT_EQ(files.recordField(1), "X  ");
    files.writeRecord(1, 2);
    files.closeFile(1);
    Bytes file = drive.read("F.DAT");
    ASSERT_EQ(file.size(), 128u);
    EXPECT_EQ((Bytes(file.begin() + 4, file.begin() + 8)), (Bytes{'X', ' ', ' ', 0}));
}

TEST_F(RecordFile, RecordLengthZeroMeans128) {
    files.openFile(1, "BIG.DAT", kRandom, 0);
    files.defineRecordField(1, 128);
    files.setRecordField(1, "Q");
    files.writeRecord(1, 2);
    files.closeFile(1);
    Bytes file = drive.read("BIG.DAT");
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(file[128], 'Q');
}

TEST_F(RecordFile, ErrorsOfRecordsAndFields) {
    drive.write("TEXT.TXT", "A\r\n");
    files.openFile(1, "P.PTN", kRandom, 2);
    files.openFile(2, "TEXT.TXT", kInput);
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    const Case cases[] = {
        {"field wider than the record", [&] { files.defineRecordField(1, 3); }, kFieldOverflow},
        {"field of a closed file", [&] { files.defineRecordField(5, 2); }, kBadFileNumber},
        {"field of an input file", [&] { files.defineRecordField(2, 2); }, kBadFileMode},
        {"record 0", [&] { files.writeRecord(1, 0); }, kBadRecordNumber},
        {"record -1", [&] { files.readRecord(1, -1); }, kIllegalFunctionCall},
        {"write to a closed file", [&] { files.writeRecord(5, 1); }, kBadFileMode},
        {"read from an input file", [&] { files.readRecord(2, 1); }, kBadFileMode},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    files.closeAllFiles();
    EXPECT_TRUE(drive.read("P.PTN").empty());
}

// What the disk must hold after record writes, worked out one record at a
// time: a write fills the blocks under its record up to their end with
// zeros where the file was shorter, then puts the record in.
struct RecordModel {
    Bytes file;
    std::size_t length;

    void write(long record, const std::string& data) {
        std::size_t start = static_cast<std::size_t>(record - 1) * length;
        std::size_t blockEnd = (start + length + 127) / 128 * 128;
        if (file.size() < blockEnd) file.resize(blockEnd, 0);
        std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(start));
    }
    std::string read(long record) const {
        std::string data(length, '\0');
        for (std::size_t i = 0, at = static_cast<std::size_t>(record - 1) * length; i < length; ++i)
            if (at + i < file.size()) data[i] = static_cast<char>(file[at + i]);
        return data;
    }
};

// Runs of records, jumps back to earlier blocks, records across block
// boundaries and reads between the writes, over new, short and long files:
// the bytes on disk and every record read back are as if each record had
// gone to the disk at once.
TEST_F(RecordFile, HeldBlocksGiveTheBytesOfRecordByRecordWrites) {
    struct Case {
        int length;
        int oldLength;
    };  // -1: no file yet
    const Case cases[] = {{2, -1}, {2, 300}, {3, 1000}, {128, 0}, {200, 2000}, {50, 129}};
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.length) + ".DAT";
        RecordModel model{{}, static_cast<std::size_t>(c.length)};
        if (c.oldLength >= 0) {
            for (int i = 0; i < c.oldLength; ++i) model.file.push_back(static_cast<std::uint8_t>(i * 13 + 5));
            drive.write(name, model.file);
        }
        files.openFile(1, name, kRandom, c.length);
        files.defineRecordField(1, c.length);
        const long lastRecord = 900 / c.length + 2;  // about seven blocks
        long record = 1;
        for (int op = 0; op < 400; ++op) {
            record = next(4) == 0 ? 1 + next(static_cast<std::uint32_t>(lastRecord)) : record % lastRecord + 1;
            if (next(3) == 0) {
                files.readRecord(1, record);
                ASSERT_EQ(files.recordField(1), model.read(record)) << c.length << " op " << op;
            } else {
                std::string data;
                for (int i = 0; i < c.length; ++i) data += static_cast<char>(0x80 + (op + i) % 100);
                files.setRecordField(1, data);
                files.writeRecord(1, record);
                model.write(record, data);
            }
        }
        files.closeFile(1);
        EXPECT_EQ(drive.read(name), model.file) << c.length;
    }
}

// The records of a pattern make 63 block writes: one when the first record
// of the next block arrives, the last at the close. A failure at any of
// them is raised where it happens and ends the save: the file is what it
// was before, byte for byte, or absent when it was new.
TEST_F(RecordFile, AFailedBlockWriteLeavesTheFileAsItWas) {
    struct Case {
        int nthWrite;
        int failingRecord;
    };  // 0: at the close
    for (const bool existing : {false, true})
        for (Case c : {Case{1, 65}, Case{40, 40 * 64 + 1}, Case{63, 0}}) {
            const std::string name = std::to_string(c.nthWrite) + (existing ? "OLD.PTN" : ".PTN");
            SCOPED_TRACE(name);
            Bytes old(9000);
            for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 3);
            if (existing) drive.write(name, old);
            openPattern(name);
            // An existing file's copy is the first write.
            files.faults().failAt(HostOperation::Write, c.nthWrite + (existing ? 1 : 0), ENOSPC);
            int failedAt = 0;
            for (int i = 0; i < 4000 && !failedAt; ++i) {
                files.setRecordField(1, encodeInteger(static_cast<std::int16_t>(wordOf(i))));
                if (errorOf([&] { files.writeRecord(1, i + 1); }) == kDiskFull) failedAt = i + 1;
            }
            EXPECT_EQ(failedAt, c.failingRecord);
            EXPECT_EQ(errorOf([&] { files.closeFile(1); }), c.failingRecord ? 0 : kDiskFull);
            EXPECT_FALSE(files.isOpen(1));
            files.faults().clear();
            EXPECT_EQ(drive.exists(name), existing);
            if (existing) {
                EXPECT_EQ(drive.read(name), old);
            }
        }
    EXPECT_EQ(drive.entries().size(), 3u) << "no scratch file, no version of a file not replaced";
}

// Closing every file on the way out never raises and finishes no save:
// records written to a file not closed by itself are thrown away.
TEST_F(RecordFile, ClosingAllFilesThrowsUnfinishedRecordsAway) {
    const Bytes old{1, 2, 3, 4};
    drive.write("ALL.PTN", old);
    openPattern("ALL.PTN");
    writeWords(70, wordOf);
    files.openFile(2, "NEW.PTN", kRandom, 2);
    files.defineRecordField(2, 2);
    files.writeRecord(2, 1);
    files.faults().failAt(HostOperation::Write, 1, ENOSPC);
    files.closeAllFiles();
    EXPECT_FALSE(files.isOpen(1));
    EXPECT_FALSE(files.isOpen(2));
    EXPECT_EQ(drive.entries(), std::vector<std::string>{"ALL.PTN"});
    EXPECT_EQ(drive.read("ALL.PTN"), old);
}

TEST_F(RecordFile, AFileThatMayNotBeWrittenIsOpenedForReading) {
    const Bytes words{0x10, 0, 0x20, 0, 0x30, 0};
    drive.write("RO.PTN", words);
    testing::ReadOnlyFile lock(drive.path("RO.PTN"));
    if (!lock.active()) GTEST_SKIP() << lock.why();
    openPattern("RO.PTN");
    files.readRecord(1, 2);
    EXPECT_EQ(decodeInteger(files.recordField(1)), 0x20);
    files.setRecordField(1, "AB");
    EXPECT_EQ(errorOf([&] { files.writeRecord(1, 1); }), kDiskWriteProtected);
    EXPECT_EQ(errorOf([&] { files.writeRecord(1, 100); }), kDiskWriteProtected);
    files.readRecord(1, 1);  // the refused write changed nothing, not even in memory
    EXPECT_EQ(decodeInteger(files.recordField(1)), 0x10);
    EXPECT_EQ(errorOf([&] { files.closeFile(1); }), 0);
    EXPECT_EQ(drive.read("RO.PTN"), words);
}

}  // namespace
}  // namespace ds
