// The host calls behind the program's file steps: a file is read and
// written whole, however many records, items or blocks its step takes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "disk/FileSystem.h"
#include "disk/IntegerCoding.h"
#include "support/FileTestDrive.h"

namespace ds::testing {
namespace {

// The read and write calls this process has made, and their bytes.
struct HostCalls {
    long reads = 0, writes = 0, readBytes = 0;

    static HostCalls now() {
        std::ifstream io("/proc/self/io");
        std::map<std::string, long> v;
        std::string key;
        long value = 0;
        while (io >> key >> value) v[key] = value;
        return {v["syscr:"], v["syscw:"], v["rchar:"]};
    }
    HostCalls minus(const HostCalls& o) const { return {reads - o.reads, writes - o.writes, readBytes - o.readBytes}; }
    // What happened since `before`, without the reading of the counts.
    HostCalls since(const HostCalls& before) const { return minus(before).minus(cost()); }
    static HostCalls cost() {
        static const HostCalls c = [] {
            const HostCalls a = now();
            return now().minus(a);
        }();
        return c;
    }
};

TEST(WholeFileIo, APatternLoadIsOneReadAndASaveOneWrite) {
    if (!std::ifstream("/proc/self/io")) GTEST_SKIP() << "no /proc/self/io to count host calls";
    TempDrive drive;
    drive.write("BIG.PTN", Bytes(100000, 0x21));
    FileSystem files{drive.dir()};
    HostCalls::cost();
    HostCalls start = HostCalls::now();
    files.openFile(1, "BIG.PTN", FileMode::Random, 2);
    files.defineRecordField(1, 2);
    for (int r = 1; r <= 4000; ++r) files.readRecord(1, r);
    files.closeFile(1);
    const HostCalls load = HostCalls::now().since(start);
    EXPECT_EQ(load.reads, 1);
    // Give or take the few bytes by which the text of the counts varies.
    EXPECT_LE(load.readBytes, 8064 + 16);

    start = HostCalls::now();
    files.saveImage("NEW.PIC", Canvas{});
    EXPECT_EQ(HostCalls::now().since(start).writes, 1);

    start = HostCalls::now();
    files.openFile(1, "NEW.PTN", FileMode::Random, 2);
    files.defineRecordField(1, 2);
    for (int r = 1; r <= 4000; ++r) {
        files.setRecordField(1, encodeInteger(static_cast<std::int16_t>(r)));
        files.writeRecord(1, r);
    }
    files.closeFile(1);
    EXPECT_EQ(HostCalls::now().since(start).writes, 1);
}

TEST(WholeFileIo, ATextFileIsReadInOneCall) {
    if (!std::ifstream("/proc/self/io")) GTEST_SKIP() << "no /proc/self/io to count host calls";
    TempDrive drive;
    std::string page;
    for (int i = 0; i < 30; ++i) page += "A LINE OF THE PAGE, NUMBER " + std::to_string(i) + "\r\n";
    drive.write("DSM-1.HLP", page);
    FileSystem files{drive.dir()};
    HostCalls::cost();
    const HostCalls start = HostCalls::now();
    files.openFile(1, "DSM-1.HLP", FileMode::Input);
    int items = 0;
    while (!files.atEndOfFile(1)) {
        files.readString(1);
        ++items;
    }
    files.closeFile(1);
    EXPECT_EQ(items, 60);
    EXPECT_EQ(HostCalls::now().since(start).reads, 1);
}

}  // namespace
}  // namespace ds::testing
