/*
 * Tests two-byte integer coding, random-access record files and their errors against a temporary
 * drive, comparing the bytes that end up in the files. A test opens a file by number, defines its
 * field, puts text in that field and then writes or reads records, whose numbers start at 1. The
 * file is closed before its bytes are fetched from the drive. Expected sizes follow 128-byte
 * blocks: a write extends a short file to the end of the block it touches, while a read leaves the
 * size alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "display/BasicError.h"
#include "display/FileSystem.h"
#include "display/IntegerCoding.h"
#include "tests/display/FileTestDrive.h"

namespace ds {
namespace {

using testing::Bytes;
using testing::errorOf;
using testing::TempDrive;

constexpr int kInput = 0, kRandom = 2;

struct RecordFile : ::testing::Test {
    TempDrive drive;
    // Must stay below drive: members are built in order of declaration, and this one takes its
    // directory from drive.
    FileSystem files{drive.dir()};

    // Makes the field as wide as the two-byte record, so one encoded integer fills it. Opening
    // comes first, since defining a field on a closed file is an error.
    void openPattern(const std::string& name) {
        files.openFile(1, name, kRandom, 2);
        files.defineRecordField(1, 2);
    }
    // writeRecord takes no text, so the field has to be set before each call. word(0) goes to
    // record 1, which starts at byte 0.
    void writeWords(int count, int (*word)(int)) {
        for (int i = 0; i < count; ++i) {
            files.setRecordField(1, encodeInteger(static_cast<std::int16_t>(word(i))));
            files.writeRecord(1, i + 1);
        }
    }
};

// For i from 0 to 3999 this runs from -3000 to 24993, so both signs occur and every value fits 16
// bits.
int wordOf(int i) { return i * 7 - 3000; }

TEST(IntegerCoding, TwoBytesLowFirst) {
    struct Case { std::int16_t value; std::string text; };
    // Texts containing a zero byte are given an explicit length, because building a string from a
    // plain literal stops at the first zero.
    for (const Case& c : {Case{0, std::string(2, '\0')}, Case{16, std::string("\x10\0", 2)},
                          Case{0x1234, "\x34\x12"}, Case{-1, "\xFF\xFF"},
                          Case{-32768, std::string("\0\x80", 2)}}) {
        EXPECT_EQ(encodeInteger(c.value), c.text) << c.value;
        EXPECT_EQ(decodeInteger(c.text), c.value) << c.value;
    }
    // Only the first two bytes count, low byte first: 0x01 + 0x02 * 256. The literal is split
    // because the e of "extra" would otherwise be read as another hex digit of \x02.
    EXPECT_EQ(decodeInteger("\x01\x02" "extra"), 0x0201);
    EXPECT_EQ(errorOf([] { decodeInteger("A"); }), kIllegalFunctionCall);
    EXPECT_EQ(errorOf([] { decodeInteger(""); }), kIllegalFunctionCall);
}

TEST_F(RecordFile, FourThousandRecordsFillWholeBlocks) {
    openPattern("P.PTN");
    writeWords(4000, wordOf);
    files.closeFile(1);
    Bytes file = drive.read("P.PTN");
    // 4000 records of 2 bytes are 8000 bytes, or 62.5 blocks; rounded up, 63 * 128 = 8064.
    ASSERT_EQ(file.size(), 8064u);
    for (int i = 0; i < 4000; ++i) {
        // The unsigned type keeps the shift below from spreading the sign: -3000 becomes 0xF448,
        // stored as 0x48, 0xF4.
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
    // Fills the field with something that is not zero, so a read past the end that left the field
    // untouched would be noticed.
    files.setRecordField(1, "zz");
    for (int r = 1; r <= 4000; ++r) {
        files.readRecord(1, r);
        // Record r holds the bytes 2r - 1 and 2r, low byte first. Record 50 is the last with data:
        // 99 and 100 give 0x6463.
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
    // The records cover bytes 0 to 7999. The last block written spans 7936 to 8063, so its second
    // half must keep the old bytes, and the odd length of 9000 must not be rounded.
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
    EXPECT_EQ(file[2], 0x55);   // the rest of the old data stays
    EXPECT_EQ(file[99], 0x55);
    EXPECT_EQ(file[100], 0);    // the block is filled with zeros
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
    // Record 2 starts at byte 4. The field covers three of its four bytes; the fourth belongs to
    // no field and stays zero.
    EXPECT_EQ((Bytes(file.begin() + 4, file.begin() + 8)), (Bytes{'X', ' ', ' ', 0}));
}

TEST_F(RecordFile, RecordLengthZeroMeans128) {
    files.openFile(1, "BIG.DAT", kRandom, 0);
    files.defineRecordField(1, 128);
    files.setRecordField(1, "Q");
    files.writeRecord(1, 2);
    files.closeFile(1);
    Bytes file = drive.read("BIG.DAT");
    // Record 2 fills bytes 128 to 255, which shows the length that 0 stands for.
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(file[128], 'Q');
}

TEST_F(RecordFile, ErrorsOfRecordsAndFields) {
    drive.write("TEXT.TXT", "A\r\n");
    files.openFile(1, "P.PTN", kRandom, 2);
    files.openFile(2, "TEXT.TXT", kInput);
    struct Case { const char* what; std::function<void()> call; int error; };
    // A closed file gives different errors by call: kBadFileNumber when defining a field,
    // kBadFileMode when writing. Record 0 and a negative record number differ as well.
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
    // The refused calls, the write of record 0 among them, have put nothing in the file.
    EXPECT_TRUE(drive.read("P.PTN").empty());
}

}  // namespace
}  // namespace ds
