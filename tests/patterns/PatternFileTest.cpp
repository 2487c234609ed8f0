#include <gtest/gtest.h>

#include <cerrno>

#include "disk/PreviousVersions.h"
#include "patterns/PatternFile.h"
#include "program/ErrorTrap.h"
#include "support/PatternSession.h"
#include "support/WriteProtection.h"

namespace ds::testing {
namespace {

// A pattern whose 4000 words all differ, as a load must give them back.
PatternImage distinctWords() {
    PatternImage p;
    for (int i = 0; i < kPatternWords; ++i) p[i] = static_cast<std::uint16_t>(0x8001 + 37 * i);
    p[0] = 16;
    p[1] = 16;
    return p;
}

std::vector<std::uint8_t> withZeroTail(std::vector<std::uint8_t> bytes, std::size_t length) {
    bytes.resize(length, 0);
    return bytes;
}

TEST(PatternFile, ANewFileIsTheImageAndAZeroTail) {
    for (const PatternImage& p : {PatternImage{}, distinctWords()}) {
        PatternSession s;
        s.pattern() = p;
        EXPECT_EQ(writePatternFile(s.editor, "X.PTN"), PatternFileEnd::Done);
        const auto file = s.drive.read("X.PTN");
        EXPECT_EQ(file, withZeroTail(patternBytes(p), 8064));
        EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
    }
    PatternSession s;
    s.pattern() = distinctWords();
    writePatternFile(s.editor, "X.PTN");
    const auto file = s.drive.read("X.PTN");
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 4),
              (std::vector<std::uint8_t>{0x10, 0x00, 0x10, 0x00}));
}

// The records go over a copy of the old file, which keeps its bytes past
// them; the old file is kept as a previous version.
TEST(PatternFile, AnExistingFileIsReplacedByItsCopyWithTheRecordsWrittenOver) {
    struct Case {
        std::size_t oldLength, newLength;
    } cases[] = {{9000, 9000}, {8064, 8064}, {8001, 8064}, {100, 8064}};
    for (const auto& c : cases) {
        PatternSession s;
        s.pattern() = distinctWords();
        const std::vector<std::uint8_t> old(c.oldLength, 0xAB);
        s.drive.write("OLD.PTN", old);
        writePatternFile(s.editor, "OLD.PTN");
        std::vector<std::uint8_t> expected = withZeroTail(patternBytes(s.pattern()), c.newLength);
        for (std::size_t i = 8000; i < c.oldLength; ++i) expected[i] = 0xAB;
        EXPECT_EQ(s.drive.read("OLD.PTN"), expected) << c.oldLength;
        const auto versions = versionsOf(s.drive.path(".versions"), "OLD.PTN");
        ASSERT_EQ(versions.size(), 1u);
        EXPECT_EQ(s.drive.read(".versions/" + versions[0]), old);
    }
}

TEST(PatternFile, LoadGivesBackWhatWasSavedWordForWord) {
    PatternSession s;
    s.pattern() = distinctWords();
    writePatternFile(s.editor, "X.PTN");
    s.pattern().fill(0x5555);
    EXPECT_EQ(readPatternFile(s.editor, "X.PTN"), PatternFileEnd::Done);
    EXPECT_EQ(s.pattern(), distinctWords());
    EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
}

TEST(PatternFile, OnlyTheFirst8000BytesAreRead) {
    for (std::size_t length : {100, 101, 0, 9000}) {
        PatternSession s;
        std::vector<std::uint8_t> file(length);
        for (std::size_t i = 0; i < length; ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 1);
        s.drive.write("P.PTN", file);
        s.pattern().fill(0x5555);
        readPatternFile(s.editor, "P.PTN");
        // Bytes past the end of the file read as 0, in a record cut short too.
        file.resize(9000, 0);
        file.resize(8000);
        PatternImage expected;
        for (int i = 0; i < kPatternWords; ++i)
            expected[i] = static_cast<std::uint16_t>(file[2 * i] | (file[2 * i + 1] << 8));
        EXPECT_EQ(s.pattern(), expected) << length;
    }
}

// The file is looked for with an open for input, which creates nothing.
TEST(PatternFile, AMissingFileIsNotFoundAndNotCreated) {
    PatternSession s;
    s.pattern() = distinctWords();
    try {
        readPatternFile(s.editor, "NONE.PTN");
        ADD_FAILURE() << "no jump";
    } catch (const TrapJump& jump) {
        EXPECT_EQ(jump.target, TrapTarget::LoopShowCoordinates);
    }
    EXPECT_TRUE(s.host.showed("PATTERN NOT FOUND!"));
    EXPECT_FALSE(s.drive.exists("NONE.PTN"));
    EXPECT_TRUE(std::filesystem::is_empty(s.drive.dir()));
    EXPECT_EQ(s.pattern(), distinctWords());
}

TEST(PatternFile, AFailedRecordReadKeepsTheBufferAndReadingGoesOn) {
    PatternSession s;
    s.pattern() = distinctWords();
    writePatternFile(s.editor, "X.PTN");
    s.pattern().fill(0);
    // Reads 10 and 11 fail: records 10 and 11 keep the word of record 9.
    s.machine.fileSystem.faults().failAt(HostOperation::Read, 10, ENOMEDIUM, 2);
    EXPECT_EQ(readPatternFile(s.editor, "X.PTN"), PatternFileEnd::Done);
    PatternImage expected = distinctWords();
    expected[9] = expected[10] = expected[8];
    EXPECT_EQ(s.pattern(), expected);
    EXPECT_TRUE(s.host.showed("DISK NOT READY!!"));
}

// Records reach the disk a 128-byte block at a time: the second block write
// is made at record 129, the 63rd and last at the close. A failure at any
// of them ends the writing with its message and leaves the file as it was:
// absent when it was new, byte for byte when it was there.
TEST(PatternFile, AFailedRecordWriteEndsTheWritingAndLeavesTheFileAsItWas) {
    struct Case {
        const char* where;
        int nthWrite;
        bool existing;
    } cases[] = {{"at a record", 2, false},
                 {"at the close", 63, false},
                 {"copying the old file", 1, true},
                 {"at a record over an old file", 3, true},
                 {"at the close over an old file", 64, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        PatternSession s;
        const std::vector<std::uint8_t> old(128, 0x42);
        if (c.existing) s.drive.write("X.PTN", old);
        s.pattern() = distinctWords();
        s.machine.fileSystem.faults().failAt(HostOperation::Write, c.nthWrite, ENOSPC);
        EXPECT_EQ(writePatternFile(s.editor, "X.PTN"), PatternFileEnd::Done);
        EXPECT_TRUE(s.host.showed("DISK FULL!!"));
        const std::vector<std::string> expected =
            c.existing ? std::vector<std::string>{"X.PTN"} : std::vector<std::string>{};
        EXPECT_EQ(s.drive.entries(), expected);
        if (c.existing) {
            EXPECT_EQ(s.drive.read("X.PTN"), old);
        }
        EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
        // One message: the writing stopped at the failure.
        s.host.rows.clear();
        writePatternFile(s.editor, "X.PTN");
        EXPECT_FALSE(s.host.showed("DISK FULL!!"));
        EXPECT_EQ(s.drive.read("X.PTN"), withZeroTail(patternBytes(distinctWords()), 8064));
    }
}

// A read-only pattern file loads; saving over it is refused at the open,
// so the dialog asks for another name, and leaves it as it was.
TEST(PatternFile, AReadOnlyFileLoadsAndIsNotWrittenOver) {
    PatternSession s;
    s.pattern() = distinctWords();
    writePatternFile(s.editor, "RO.PTN");
    const auto file = s.drive.read("RO.PTN");
    ReadOnlyFile lock(s.drive.path("RO.PTN"));
    if (!lock.active()) GTEST_SKIP() << lock.why();
    s.pattern().fill(0);
    EXPECT_EQ(readPatternFile(s.editor, "RO.PTN"), PatternFileEnd::Done);
    EXPECT_EQ(s.pattern(), distinctWords());
    EXPECT_FALSE(s.host.showed("DISK WRITE PROTECTED!!"));
    s.pattern().fill(0x1234);
    EXPECT_EQ(writePatternFile(s.editor, "RO.PTN"), PatternFileEnd::AskAgain);
    EXPECT_TRUE(s.host.showed("DISK WRITE PROTECTED!!"));
    EXPECT_EQ(s.drive.read("RO.PTN"), file);
    EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
}

TEST(PatternFile, DeviceErrorsAtAnOpen) {
    struct Case {
        const char* name;
        bool save;
        HostOperation op;
        int nth;
        PatternFileEnd end;
    } cases[] = {
        // Opening an existing file to save over it reads it; nothing is
        // written before the first record.
        {"save's open", true, HostOperation::Open, 1, PatternFileEnd::AskAgain},
        {"save's copy at the first record", true, HostOperation::Create, 1, PatternFileEnd::Done},
        {"load's open for records", false, HostOperation::Open, 2, PatternFileEnd::Done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatternSession s;
        s.pattern() = distinctWords();
        writePatternFile(s.editor, "X.PTN");
        const auto file = s.drive.read("X.PTN");
        s.pattern().fill(0x1234);
        const PatternImage before = s.pattern();
        s.machine.fileSystem.faults().failAt(c.op, c.nth, EROFS);
        const PatternFileEnd end = c.save ? writePatternFile(s.editor, "X.PTN") : readPatternFile(s.editor, "X.PTN");
        EXPECT_EQ(end, c.end);
        EXPECT_TRUE(s.host.showed("DISK WRITE PROTECTED!!"));
        EXPECT_EQ(s.pattern(), before);
        EXPECT_EQ(s.drive.read("X.PTN"), file);
        EXPECT_EQ(s.drive.entries(), std::vector<std::string>{"X.PTN"});
        EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
    }
    // The existence check of a load.
    PatternSession s;
    writePatternFile(s.editor, "X.PTN");
    s.machine.fileSystem.faults().failAt(HostOperation::Open, 1, ENOMEDIUM);
    EXPECT_EQ(readPatternFile(s.editor, "X.PTN"), PatternFileEnd::AskAgain);
    EXPECT_TRUE(s.host.showed("DISK NOT READY!!"));
}

}  // namespace
}  // namespace ds::testing
