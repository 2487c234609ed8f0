#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "disk/FileSystem.h"
#include "disk/IntegerCoding.h"
#include "disk/WholeFileCopy.h"
#include "support/FileTestDrive.h"

namespace ds::testing {
namespace {

constexpr off_t kFar = off_t{48} << 20;  // a pattern file far larger than any real one

// Writes `bytes` at `offset` of a file, growing it as needed.
void putAt(const std::filesystem::path& p, off_t offset, const std::string& bytes) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::string bytesAt(const std::filesystem::path& p, off_t offset, std::size_t n) {
    std::string s(n, '\0');
    const int fd = ::open(p.c_str(), O_RDONLY);
    s.resize(static_cast<std::size_t>(std::max<ssize_t>(::pread(fd, s.data(), n, offset), 0)));
    ::close(fd);
    return s;
}

struct stat statOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

// Bytes at the start and at the far end, nothing between: the copy has them
// all and, where the host keeps holes, costs no more room than the original.
TEST(WholeFileCopy, ASparseFileIsCopiedWholeAndStaysSparse) {
    TempDrive drive;
    putAt(drive.path("BIG"), 0, "start");
    putAt(drive.path("BIG"), kFar, "end");
    putAt(drive.path("COPY"), 0, std::string(100000, 'x'));  // longer than the start: cut back
    const int from = ::open(drive.path("BIG").c_str(), O_RDONLY);
    const int to = ::open(drive.path("COPY").c_str(), O_RDWR);
    EXPECT_EQ(copyWholeFile(from, to), 0);
    ::close(from);
    ::close(to);
    EXPECT_EQ(statOf(drive.path("COPY")).st_size, kFar + 3);
    EXPECT_EQ(bytesAt(drive.path("COPY"), 0, 5), "start");
    const std::string between = bytesAt(drive.path("COPY"), 5, 99995);
    EXPECT_EQ(std::count(between.begin(), between.end(), '\0'), 99995) << "what COPY held shows through";
    EXPECT_EQ(bytesAt(drive.path("COPY"), kFar - 1, 10), std::string("\0end", 4));
    const auto original = statOf(drive.path("BIG")).st_blocks, copy = statOf(drive.path("COPY")).st_blocks;
    if (original * 512 < kFar / 2) {
        EXPECT_LE(copy, original + 64) << "the holes were filled in";
    }
}

// A pattern saved over such a file: its records, and the tail far past them.
TEST(WholeFileCopy, APatternSavedOverAHugeFileKeepsItsTail) {
    TempDrive drive;
    putAt(drive.path("HUGE.PTN"), kFar, "tail");
    FileSystem files(drive.dir());
    files.openFile(1, "HUGE.PTN", FileMode::Random, 2);
    files.defineRecordField(1, 2);
    files.setRecordField(1, encodeInteger(0x1234));
    files.writeRecord(1, 1);
    files.closeFile(1);
    EXPECT_EQ(bytesAt(drive.path("HUGE.PTN"), 0, 2), "\x34\x12");
    EXPECT_EQ(bytesAt(drive.path("HUGE.PTN"), kFar, 10), "tail");
    EXPECT_EQ(statOf(drive.path("HUGE.PTN")).st_size, kFar + 4);
}

}  // namespace
}  // namespace ds::testing
