#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "disk/ScratchFiles.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

// The id of a process that has ended (and been waited for).
pid_t goneProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(ScratchFiles, TheNameSaysWhoseItIs) {
    EXPECT_EQ(scratchNameFor("LOGO.PIC", 4321, 7), ".LOGO.PIC.4321-7.tmp");
    EXPECT_EQ(scratchOwner(".LOGO.PIC.4321-7.tmp"), 4321);
    EXPECT_EQ(scratchOwner(".A.12-1.tmp"), 12);
    for (const char* other : {"LOGO.PIC", ".LOGO.PIC.4321-7.TMP", "LOGO.PIC.4321-7.tmp", ".4321-7.tmp",
                              ".LOGO.PIC.43x1-7.tmp", ".LOGO.PIC.4321-.tmp", ".LOGO.PIC.-7.tmp", ".versions",
                              ".LOGO.PIC.0-1.tmp"})
        EXPECT_EQ(scratchOwner(other), std::nullopt) << other;
}

// At its start the program removes what saves killed half way left on the
// drives (the default drive, a drive letter's directory and the versions
// folders); a scratch file of a process still running is its own business.
TEST(ScratchFiles, TheProgramRemovesTheLeftoversOfEndedProcessesAtItsStart) {
    HelpDrive drive;
    std::filesystem::create_directories(drive.path("B/.versions"));
    std::filesystem::create_directory(drive.path(".versions"));
    const pid_t gone = goneProcess(), alive = ::getpid();
    const std::string dead = scratchNameFor("OLD.PIC", gone, 1), live = scratchNameFor("OLD.PIC", alive, 1);
    for (const std::string dir : {"", "B/", ".versions/", "B/.versions/"}) {
        drive.write(dir + dead, "half a picture");
        drive.write(dir + live, "a save under way");
    }
    // Only files: a directory that looks like one stays.
    std::filesystem::create_directory(drive.path(scratchNameFor("DIR.PIC", gone, 2)));
    ScriptRun r(kStartupKeys, drive.dir());
    r.run();
    for (const std::string dir : {"", "B/", ".versions/", "B/.versions/"}) {
        EXPECT_FALSE(drive.exists(dir + dead)) << dir;
        EXPECT_TRUE(drive.exists(dir + live)) << dir;
    }
    EXPECT_TRUE(drive.exists(scratchNameFor("DIR.PIC", gone, 2)));
}

}  // namespace
}  // namespace ds::testing
