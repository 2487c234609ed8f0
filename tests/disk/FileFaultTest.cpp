#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "base/ProgramError.h"
#include "disk/FaultSeam.h"
#include "disk/FileSystem.h"
#include "disk/HostErrors.h"
#include "disk/IntegerCoding.h"
#include "support/ErrorOf.h"
#include "support/FileTestDrive.h"
#include "support/WriteProtection.h"

namespace ds {
namespace {

using testing::Bytes;
using testing::errorOf;
using testing::TempDrive;
using testing::WriteProtectedDirectory;
using Op = HostOperation;

TEST(HostErrors, HostFailuresBecomeTheProgramsNumbers) {
    struct Case {
        Op op;
        int err;
        int number;
    };
    const Case cases[] = {
        {Op::Write, ENOSPC, kDiskFull},
        {Op::Create, ENOSPC, kDiskFull},
        {Op::Commit, EDQUOT, kDiskFull},
        {Op::Create, EROFS, kDiskWriteProtected},
        {Op::Create, EACCES, kDiskWriteProtected},
        {Op::Commit, EPERM, kDiskWriteProtected},
        {Op::Open, EACCES, kFileNotFound},
        {Op::Open, ENOENT, kFileNotFound},
        {Op::Create, ENOENT, kPathNotFound},
        {Op::List, ENOENT, kPathNotFound},
        {Op::Open, ENOTDIR, kPathNotFound},
        {Op::Read, ENOMEDIUM, kDiskNotReady},
        {Op::Open, ENXIO, kDiskNotReady},
        {Op::Write, EIO, kDeviceIoError},
        {Op::Read, EIO, kDiskMediaError},
        {Op::Create, EMFILE, kDirectoryFull},
        {Op::Open, ENAMETOOLONG, kBadFileNumber},
        {Op::Read, EOVERFLOW, kDiskMediaError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNumberFor(c.op, c.err), c.number) << static_cast<int>(c.op) << " errno " << c.err;
}

struct FileFault : ::testing::Test {
    TempDrive drive;
    FileSystem files{drive.dir()};

    Canvas canvasOf(std::uint8_t fill) {
        Canvas c;
        c.bytes.fill(fill);
        return c;
    }
};

// Whatever step of the save fails, the old picture stays as it was and no
// temporary file, previous version or descriptor is left behind.
TEST_F(FileFault, AFailedSaveKeepsTheOldPicture) {
    struct Case {
        const char* what;
        Op op;
        int nth;
        int err;
        int error;
    };
    const Case cases[] = {
        {"drive not ready", Op::List, 1, ENOMEDIUM, kDiskNotReady},
        {"path gone", Op::List, 1, ENOTDIR, kPathNotFound},
        {"write-protected", Op::Create, 1, EROFS, kDiskWriteProtected},
        {"full at the first block", Op::Write, 1, ENOSPC, kDiskFull},
        {"full half way", Op::Write, 60, ENOSPC, kDiskFull},
        {"device error at the last block", Op::Write, 129, EIO, kDeviceIoError},
        {"full when flushed", Op::Commit, 1, ENOSPC, kDiskFull},
        {"full when the old one is kept", Op::Commit, 2, ENOSPC, kDiskFull},
        {"protected at the rename", Op::Commit, 3, EROFS, kDiskWriteProtected},
    };
    files.saveImage("OLD.PIC", canvasOf(0x11));
    const Bytes old = drive.read("OLD.PIC");
    int descriptors = testing::openDescriptorCount();
    for (const Case& c : cases) {
        files.faults().failAt(c.op, c.nth, c.err);
        EXPECT_EQ(errorOf([&] { files.saveImage("OLD.PIC", canvasOf(0x22)); }), c.error) << c.what;
        files.faults().clear();
        EXPECT_EQ(drive.read("OLD.PIC"), old) << c.what;
        EXPECT_EQ(drive.entries(), std::vector<std::string>{"OLD.PIC"}) << c.what;
        EXPECT_EQ(testing::openDescriptorCount(), descriptors) << c.what;
    }
    // And the next save goes through.
    files.saveImage("OLD.PIC", canvasOf(0x22));
    EXPECT_EQ(drive.read("OLD.PIC")[7], 0x22);
}

TEST_F(FileFault, AFailedFirstSaveLeavesNoFile) {
    files.faults().failAt(Op::Write, 10, ENOSPC);
    EXPECT_EQ(errorOf([&] { files.saveImage("NEW.PIC", canvasOf(1)); }), kDiskFull);
    EXPECT_TRUE(drive.entries().empty());
}

TEST_F(FileFault, CountsFromThePlanAndCanFailSeveralTimes) {
    drive.write("DSM-1.HLP", "T\r\n");
    files.openFile(1, "DSM-1.HLP", FileMode::Input);  // calls before the plan do not count
    files.closeFile(1);
    files.faults().failAt(Op::Open, 2, ENOMEDIUM, 2);
    files.openFile(1, "DSM-1.HLP", FileMode::Input);
    files.closeFile(1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(errorOf([&] { files.openFile(1, "DSM-1.HLP", FileMode::Input); }), kDiskNotReady) << i;
    EXPECT_FALSE(files.isOpen(1));
    files.openFile(1, "DSM-1.HLP", FileMode::Input);
    EXPECT_EQ(files.readString(1), "T");
}

// A failing record write ends the save: the records are written to a copy
// of the file, which the close throws away, so the file is as it was (or,
// new, never there). Until the close the records written before the
// failure read back, and every later write is refused with the same error.
// Records reach the copy a block at a time: the third block write is made
// when the first record of the fourth block arrives.
TEST_F(FileFault, ARecordWriteFailureLeavesTheFileAsItWas) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing file" : "a new file");
        const Bytes old(300, 0x77);
        if (existing) drive.write("P.PTN", old);
        files.openFile(1, "P.PTN", FileMode::Random, 2);
        files.defineRecordField(1, 2);
        // The copy of an existing file is one more write.
        files.faults().failAt(Op::Write, existing ? 4 : 3, ENOSPC);
        int failedAt = 0;
        for (int r = 1; r <= 4 && !failedAt; ++r) {
            files.setRecordField(1, encodeInteger(static_cast<std::int16_t>(r)));
            if (errorOf([&] { files.writeRecord(1, 64 * (r - 1) + 1); }) == kDiskFull) failedAt = r;
        }
        files.faults().clear();
        EXPECT_EQ(failedAt, 4);
        EXPECT_EQ(errorOf([&] { files.writeRecord(1, 1); }), kDiskFull);
        files.readRecord(1, 65);
        EXPECT_EQ(decodeInteger(files.recordField(1)), 2);
        files.readRecord(1, 129);
        EXPECT_EQ(decodeInteger(files.recordField(1)), existing ? 0x7777 : 0);
        EXPECT_EQ(errorOf([&] { files.closeFile(1); }), 0);
        EXPECT_EQ(drive.entries(), existing ? std::vector<std::string>{"P.PTN"} : std::vector<std::string>{});
        if (existing) {
            EXPECT_EQ(drive.read("P.PTN"), old);
        }
    }
}

TEST_F(FileFault, AFailedRecordReadKeepsTheBuffer) {
    drive.write("P.PTN", Bytes{9, 0, 8, 0});
    files.openFile(1, "P.PTN", FileMode::Random, 2);
    files.defineRecordField(1, 2);
    files.readRecord(1, 1);
    files.faults().failAt(Op::Read, 1, ENOMEDIUM);
    EXPECT_EQ(errorOf([&] { files.readRecord(1, 2); }), kDiskNotReady);
    EXPECT_EQ(decodeInteger(files.recordField(1)), 9);
    files.readRecord(1, 2);
    EXPECT_EQ(decodeInteger(files.recordField(1)), 8);
}

// A run of steps fails exactly where the same steps one at a time would,
// under plans that overlap, repeat, and count other kinds of step.
TEST(FaultSeamRun, FailsWhereOneStepAtATimeWould) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        FaultSeam byRun, byStep;
        const int plans = static_cast<int>(random() % 4);
        for (int p = 0; p < plans; ++p) {
            const Op op = random() % 3 ? Op::Read : Op::Write;
            const int nth = 1 + static_cast<int>(random() % 40), times = 1 + static_cast<int>(random() % 3);
            const int err = p % 2 ? EIO : ENOMEDIUM;
            byRun.failAt(op, nth, err, times);
            byStep.failAt(op, nth, err, times);
        }
        for (int look = 0; look < 30; ++look) {
            const Op op = look % 5 == 4 ? Op::Write : Op::Read;
            const long count = static_cast<long>(random() % 8);
            const FaultSeam::Run run = byRun.checkRun(op, count);
            long passed = 0;
            int err = 0;
            while (passed < count && (err = byStep.check(op)) == 0) ++passed;
            ASSERT_EQ(run.passed, passed) << "round " << round << " look " << look;
            ASSERT_EQ(run.hostError, err) << "round " << round << " look " << look;
        }
        EXPECT_EQ(byRun.failuresGiven(), byStep.failuresGiven()) << round;
    }
}

// A block that could not be read is read again by the next item; nothing
// is lost or repeated.
TEST_F(FileFault, ReadingGoesOnAfterAFailedBlock) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "LINE " + std::to_string(i) + "\r\n";
    drive.write("DSM-2.HLP", text);
    files.openFile(1, "DSM-2.HLP", FileMode::Input);
    files.faults().failAt(Op::Read, 2, ENOMEDIUM);  // the second 128-byte block
    std::vector<std::string> items;
    int failures = 0;
    while (!files.atEndOfFile(1)) {
        try {
            items.push_back(files.readString(1));
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number, kDiskNotReady);
            ++failures;
        }
    }
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(items.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(items[i], "LINE " + std::to_string(i));
}

// Four blocks of 128 arrive before the failure, none of them reaches the page.
TEST_F(FileFault, ALoadFailingHalfWayLeavesThePage) {
    Canvas saved = canvasOf(0x3C);
    files.saveImage("P.PIC", saved);
    files.faults().failAt(Op::Read, 5, EIO);
    Canvas page = canvasOf(0x81);
    int descriptors = testing::openDescriptorCount();
    EXPECT_EQ(errorOf([&] { files.loadImage("P.PIC", page); }), kDiskMediaError);
    EXPECT_EQ(testing::openDescriptorCount(), descriptors);
    for (int i = 0; i < kCanvasBytes; ++i) ASSERT_EQ(page.bytes[i], 0x81) << i;
}

// The real file system refusing, not the seam: a directory in the place of
// the picture, and a drive directory that may not be written.
TEST_F(FileFault, TheHostRefusingASaveIsReported) {
    std::filesystem::create_directory(drive.path("LOGO.PIC"));
    EXPECT_EQ(errorOf([&] { files.saveImage("LOGO.PIC", Canvas{}); }), kNotAFile);
    EXPECT_EQ(drive.entries(), std::vector<std::string>{"LOGO.PIC"});
    Canvas page;
    EXPECT_EQ(errorOf([&] { files.loadImage("LOGO.PIC", page); }), kFileNotFound);
}

TEST_F(FileFault, AWriteProtectedDriveOnTheRealFileSystem) {
    files.saveImage("OLD.PIC", canvasOf(0x44));
    const Bytes old = drive.read("OLD.PIC");
    WriteProtectedDirectory lock(drive.dir());
    if (!lock.active())
        GTEST_SKIP() << "this machine lets the test neither drop write permission nor set the "
                        "immutable attribute on "
                     << drive.dir();
    EXPECT_EQ(errorOf([&] { files.saveImage("OLD.PIC", canvasOf(0x55)); }), kDiskWriteProtected);
    EXPECT_EQ(errorOf([&] { files.openFile(1, "P.PTN", FileMode::Random, 2); }), kDiskWriteProtected);
    EXPECT_FALSE(drive.exists("P.PTN"));
    EXPECT_EQ(drive.read("OLD.PIC"), old);
    Canvas back;
    files.loadImage("OLD.PIC", back);  // reading still works
    EXPECT_EQ(back.bytes[0], 0x44);
}

}  // namespace
}  // namespace ds
