// Print Screen into a drive where links stand under the names it is about
// to take: it writes through none of them, to a file or to nowhere.
#include "host/ScreenDump.h"

#include <gtest/gtest.h>

#include "support/FileTestDrive.h"

namespace ds {
namespace {

using testing::TempDrive;

TEST(ScreenDump, ALinkUnderAComingNameIsPassedOverNotWrittenThrough) {
    TempDrive drive, elsewhere;
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    elsewhere.write("kept.png", "mine");
    namespace fs = std::filesystem;
    // To a file outside, to nowhere outside, and an original's name to nowhere.
    fs::create_symlink(elsewhere.path("kept.png"), drive.path("dotsmith-20240101-120000.png"));
    fs::create_symlink(elsewhere.path("made.png"), drive.path("dotsmith-20240101-120000-2.png"));
    fs::create_symlink(elsewhere.path("made-640.png"), drive.path("dotsmith-20240101-120000-3-640x200.png"));

    const auto saved = saveScreenDump(drive.dir(), "20240101-120000", d, true);
    EXPECT_TRUE(saved.failed.empty()) << saved.failed;
    EXPECT_EQ(saved.written, (std::vector<fs::path>{drive.path("dotsmith-20240101-120000-4.png"),
                                                    drive.path("dotsmith-20240101-120000-4-640x200.png")}));
    EXPECT_EQ(elsewhere.entries(), std::vector<std::string>{"kept.png"});
    EXPECT_EQ(elsewhere.read("kept.png"), testing::Bytes({'m', 'i', 'n', 'e'}));
    // The number given up for its original leaves no file of its own.
    EXPECT_FALSE(fs::exists(fs::symlink_status(drive.path("dotsmith-20240101-120000-3.png"))));
    for (const auto& path : saved.written) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
}

}  // namespace
}  // namespace ds
