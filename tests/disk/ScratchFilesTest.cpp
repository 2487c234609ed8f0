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
    EXPECT_EQ(scratchNameFor("LOGO.PIC", 4321, 7), ".LOGO.PIC.dotsmith-4321-7.tmp");
    const auto s = parseScratchName(".LOGO.PIC.dotsmith-4321-7.tmp");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fileName, "LOGO.PIC");
    EXPECT_EQ(s->pid, 4321);
    EXPECT_EQ(s->serial, 7u);
    EXPECT_EQ(parseScratchName(".A.dotsmith-12-1.tmp")->fileName, "A");
    for (const char* other :
         {"LOGO.PIC", ".LOGO.PIC.dotsmith-4321-7.TMP", "LOGO.PIC.dotsmith-4321-7.tmp", ".dotsmith-4321-7.tmp",
          ".LOGO.PIC.dotsmith-43x1-7.tmp", ".LOGO.PIC.dotsmith-4321-.tmp", ".LOGO.PIC.dotsmith--7.tmp",
          ".LOGO.PIC.dotsmith-0-1.tmp", ".LOGO.PIC.dotsmith-04321-7.tmp", ".LOGO.PIC.dotsmith-4321-07.tmp",
          ".LOGO.PIC.dotsmith-99999999999-1.tmp", ".LOGO.PIC.4321-7.tmp", ".versions", ".notes.txt.2024-01.tmp"})
        EXPECT_FALSE(parseScratchName(other)) << other;
}

// At its start the program removes what saves killed half way left on the
// drives (the default drive, a drive letter's directory and the versions
// folders); a scratch file of a process still running is its own business.
TEST(ScratchFiles, TheProgramRemovesTheLeftoversOfEndedProcessesAtItsStart) {
    HelpDrive drive;
    std::filesystem::create_directories(drive.path("B/.versions"));
    std::filesystem::create_directory(drive.path(".versions"));
    const pid_t gone = goneProcess(), alive = ::getpid();
    struct Place {
        std::string dir, fileName;
    };
    const Place places[] = {{"", "OLD.PIC"},
                            {"B/", "old.ptn"},
                            {".versions/", "OLD.20261225-023000.PIC"},
                            {"B/.versions/", "OLD.20261225-023000-2.PTN"}};
    for (const Place& p : places) {
        drive.write(p.dir + scratchNameFor(p.fileName, gone, 1), "half a picture");
        drive.write(p.dir + scratchNameFor(p.fileName, alive, 1), "a save under way");
    }
    // Only files: a directory that looks like one stays.
    std::filesystem::create_directory(drive.path(scratchNameFor("DIR.PIC", gone, 2)));
    ScriptRun r(kStartupKeys, drive.dir());
    r.run();
    for (const Place& p : places) {
        EXPECT_FALSE(drive.exists(p.dir + scratchNameFor(p.fileName, gone, 1))) << p.dir;
        EXPECT_TRUE(drive.exists(p.dir + scratchNameFor(p.fileName, alive, 1))) << p.dir;
    }
    EXPECT_TRUE(drive.exists(scratchNameFor("DIR.PIC", gone, 2)));
}

// The user's own hidden files that look a little like leftovers, and
// leftovers reached through links (a drive letter that is a link, a
// versions folder that is a link, a scratch name that is a link): the start
// removes none of them, only the program's own leftovers on the drive.
TEST(ScratchFiles, TheStartRemovesOnlyWhatTheProgramMadeOnTheDriveItself) {
    HelpDrive drive;
    TempDrive off;  // folders off the drive
    const pid_t gone = goneProcess();
    std::filesystem::create_directories(drive.path("B"));
    std::filesystem::create_directories(off.path("c-folder"));
    std::filesystem::create_directories(off.path("versions-folder"));
    std::filesystem::create_directory_symlink(off.path("c-folder"), drive.path("C"));
    std::filesystem::create_directory_symlink(off.path("versions-folder"), drive.path("B/.versions"));
    const std::string leftover = scratchNameFor("OLD.PIC", gone, 1);
    const std::string versionLeftover = scratchNameFor("OLD.20261225-023000.PIC", gone, 1);
    off.write("c-folder/" + leftover, "theirs");
    off.write("versions-folder/" + versionLeftover, "theirs");
    off.write("target.txt", "a file a link leads to");
    std::filesystem::create_symlink(off.path("target.txt"), drive.path(scratchNameFor("LINK.PIC", gone, 1)));
    const std::vector<std::string> users = {
        ".notes.txt.2024-01.tmp",
        ".Holiday photo 2024.2023-12.tmp",
        "B/.Tax return.2023-04.tmp",
        // Program-like, yet not the program's: no DOS name of a picture or
        // a pattern, a version name outside a versions folder, an old shape.
        scratchNameFor("notes.txt", gone, 1),
        scratchNameFor("Holiday photo.PIC", gone, 1),
        scratchNameFor("OLD.20261225-023000.PIC", gone, 1),
        ".OLD.PIC." + std::to_string(gone) + "-1.tmp",
    };
    for (const std::string& name : users) drive.write(name, "the user's own");
    drive.write(leftover, "half a picture");
    drive.write("B/" + leftover, "half a picture");

    ScriptRun r(kStartupKeys, drive.dir());
    r.run();
    for (const std::string& name : users) EXPECT_EQ(drive.text(name), "the user's own") << name;
    EXPECT_TRUE(off.exists("c-folder/" + leftover)) << "through the letter link C";
    EXPECT_TRUE(off.exists("versions-folder/" + versionLeftover)) << "through the B/.versions link";
    EXPECT_TRUE(std::filesystem::is_symlink(drive.path(scratchNameFor("LINK.PIC", gone, 1))));
    EXPECT_TRUE(off.exists("target.txt"));
    EXPECT_FALSE(drive.exists(leftover));
    EXPECT_FALSE(drive.exists("B/" + leftover));
}

}  // namespace
}  // namespace ds::testing
