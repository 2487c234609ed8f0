// Help pages and fonts read from the installation when the drive has none,
// and the places an installed program uses.
#include <gtest/gtest.h>

#include "base/ProgramError.h"
#include "disk/FileSystem.h"
#include "disk/InstalledData.h"
#include "host/DataPlaces.h"
#include "support/FileTestDrive.h"
#include "support/ProgramRun.h"
#include "support/StartupKeys.h"

namespace ds::testing {
namespace {

// Checks the order in which help pages and fonts are looked for. A FileSystem on one temporary
// directory is given a second as its installation: the drive wins, and the installation only fills
// gaps for reading. The DataPlaces tests check how the data directory is found from a program's
// path, first as share/dotsmith next to its bin directory, then through a note beside the program,
// and how a personal drive is made under the home directory. One of them runs the built replay to
// see the parts work together.
class InstalledData : public ::testing::Test {
protected:
    void SetUp() override {
        shared_.write("DSM-1.HLP", "\"installed help\"\r\n");
        shared_.write("DSMF-1.FNT", "installed font\r\n");
        // Present, but not named like a help page or font, to show that being there is not enough.
        shared_.write("LOGO.PIC", "not data");
    }

    // Leaves file number 1 closed, so calls can follow each other. The quotes and the line end are
    // not part of the item: the help file gives installed help.
    std::string firstItem(FileSystem& files, const std::string& name) {
        files.openFile(1, name, FileMode::Input);
        std::string item = files.readString(1);
        files.closeFile(1);
        return item;
    }

    TempDrive shared_, drive_;
};

TEST_F(InstalledData, MissingHelpAndFontsAreReadFromTheInstallation) {
    FileSystem files(drive_.dir());
    files.setInstalledDataDirectory(shared_.dir());
    EXPECT_EQ(firstItem(files, "DSM-1.HLP"), "installed help");
    EXPECT_EQ(firstItem(files, "dsmf-1.fnt"), "installed font");
    // Only the data names, only on the default drive, only for reading.
    std::filesystem::create_directory(drive_.path("B"));
    // The first is in neither place, the second is installed but not a data name, the third names
    // another drive, and the fourth pairs the help stem with the font extension.
    for (const char* name : {"DSM-2.HLP", "LOGO.PIC", "B:DSM-1.HLP", "DSM-1.FNT"})
        EXPECT_THROW(files.openFile(1, name, FileMode::Input), ProgramError) << name;
    Canvas c;
    EXPECT_THROW(files.loadImage("LOGO.PIC", c), ProgramError);
    files.openFile(1, "DSM-1.HLP", FileMode::Output);  // a new file on the drive, never over the installed one
    files.closeFile(1);
    EXPECT_EQ(shared_.read("DSM-1.HLP"),
              Bytes({'"', 'i', 'n', 's', 't', 'a', 'l', 'l', 'e', 'd', ' ', 'h', 'e', 'l', 'p', '"', '\r', '\n'}));
    EXPECT_TRUE(drive_.exists("DSM-1.HLP"));
}

TEST_F(InstalledData, TheUsersOwnFileComesFirst) {
    // The case differs from the name asked for, so a lookup that minded case would miss this file
    // and give the installed text.
    drive_.write("Dsm-1.hlp", "mine\r\n");
    FileSystem files(drive_.dir());
    files.setInstalledDataDirectory(shared_.dir());
    EXPECT_EQ(firstItem(files, "DSM-1.HLP"), "mine");
}

TEST(DataPlaces, DataDirectoryBesideTheProgramsBinDirectory) {
    TempDrive prefix;
    std::filesystem::create_directories(prefix.path("bin"));
    // No program file is made here: the answer comes from the path and the directories around it,
    // and is empty until share/dotsmith exists.
    EXPECT_EQ(installedDataBeside(prefix.path("bin/dotsmith")), std::filesystem::path());
    std::filesystem::create_directories(prefix.path("share/dotsmith"));
    EXPECT_EQ(installedDataBeside(prefix.path("bin/dotsmith")),
              std::filesystem::canonical(prefix.path("share/dotsmith")));
}

// A build tree has no share/dotsmith; its note names the source tree's data.
TEST(DataPlaces, BuildTreeNoteNamesTheSourceData) {
    TempDrive build, source;
    std::filesystem::create_directories(source.path("data"));
    EXPECT_EQ(installedDataBeside(build.path("dotsmith-replay")), std::filesystem::path());
    build.write(kSourceDataNote, source.path("data").string() + "\n");
    EXPECT_EQ(installedDataBeside(build.path("dotsmith-replay")), std::filesystem::canonical(source.path("data")));
    // An installation's own data comes first; a note naming nothing is no data.
    std::filesystem::create_directories(build.path("bin"));
    std::filesystem::create_directories(build.path("share/dotsmith"));
    // The program is now in bin, so the note goes there and competes with share/dotsmith one level
    // up.
    build.write("bin/" + std::string(kSourceDataNote), source.path("data").string());
    EXPECT_EQ(installedDataBeside(build.path("bin/dotsmith")),
              std::filesystem::canonical(build.path("share/dotsmith")));
    // An empty note, a bare line end and a path that does not exist all give an empty result. The
    // program is at the top of the tree again, and the share/dotsmith made above is not beside
    // that directory.
    for (const std::string& note : std::vector<std::string>{"", "\n", source.path("gone").string()}) {
        build.write(kSourceDataNote, note);
        EXPECT_EQ(installedDataBeside(build.path("dotsmith-replay")), std::filesystem::path()) << note;
    }
}

// The programs of this build, run from the build tree on an empty drive.
TEST(DataPlaces, TheBuildTreesReplayFindsTheSourceTreesHelpPagesAndFonts) {
    TempDrive drive;
    drive.write("keys", std::string(kStartupKeys) + "Alt-H\n");
    ASSERT_EQ(runProgram(Program{"dotsmith-replay", DOTSMITH_REPLAY},
                         "--keys '" + drive.path("keys").string() + "' --drive '" + drive.dir().string() +
                             "' --text '" + drive.path("help.txt").string() + "'")
                  .status,
              0);
    const Bytes text = drive.read("help.txt");
    EXPECT_EQ(std::string(text.begin(), text.end()).rfind("DOTSMITH HELP  -  PAGE 1 OF 10", 0), 0u);
    drive.write("keys", std::string(kStartupKeys) + "Alt-T \"1\" Enter \"1\" \"A\"\n");
    ASSERT_EQ(runProgram(Program{"dotsmith-replay", DOTSMITH_REPLAY},
                         "--keys '" + drive.path("keys").string() + "' --drive '" + drive.dir().string() +
                             "' --state '" + drive.path("state.json").string() + "'")
                  .status,
              0);
    const Bytes state = drive.read("state.json");
    EXPECT_NE(std::string(state.begin(), state.end()).find("\"lettering\": 1"), std::string::npos)
        << "font 1 was found";
    // Keys and outputs are on the drive this time, so the list must hold just those three: no font
    // or help page was copied in.
    EXPECT_EQ(drive.entries(), (std::vector<std::string>{"help.txt", "keys", "state.json"}));
}

TEST(DataPlaces, PersonalDriveIsMadeInTheHomeOnce) {
    TempDrive home;
    std::string problem;
    home.write("notes.txt", "x");
    const auto drive = personalDrive(home.dir().c_str(), problem);
    ASSERT_TRUE(drive) << problem;
    EXPECT_EQ(*drive, home.path("DOTSMITH"));
    std::ofstream(home.path("DOTSMITH/MINE.PIC")) << "kept";
    // A second call must accept the directory it finds and leave its files alone.
    EXPECT_EQ(personalDrive(home.dir().c_str(), problem), drive);
    EXPECT_TRUE(home.exists("DOTSMITH/MINE.PIC"));

    EXPECT_FALSE(personalDrive(nullptr, problem));
    EXPECT_EQ(problem, "no home directory (HOME is not set); give one with --drive DIR");
    TempDrive blocked;
    blocked.write("DOTSMITH", "a file in the way");
    EXPECT_FALSE(personalDrive(blocked.dir().c_str(), problem));
    // Only the start is compared, so the text after the path is free to vary.
    EXPECT_EQ(problem.rfind("cannot make the drive directory '" + blocked.path("DOTSMITH").string() + "'", 0), 0u);
}

}  // namespace
}  // namespace ds::testing
