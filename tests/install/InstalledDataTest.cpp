// Help pages and fonts read from the installation when the drive has none,
// and the places an installed program uses.
#include <gtest/gtest.h>

#include "base/BasicError.h"
#include "disk/FileSystem.h"
#include "disk/InstalledData.h"
#include "host/DataPlaces.h"
#include "support/FileTestDrive.h"

namespace ds::testing {
namespace {

class InstalledData : public ::testing::Test {
protected:
    void SetUp() override {
        shared_.write("DSM-1.HLP", "\"installed help\"\r\n");
        shared_.write("DSMF-1.FNT", "installed font\r\n");
        shared_.write("LOGO.PIC", "not data");
    }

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
    for (const char* name : {"DSM-2.HLP", "LOGO.PIC", "B:DSM-1.HLP", "DSM-1.FNT"})
        EXPECT_THROW(files.openFile(1, name, FileMode::Input), BasicError) << name;
    Canvas c;
    EXPECT_THROW(files.loadImage("LOGO.PIC", c), BasicError);
    files.openFile(1, "DSM-1.HLP", FileMode::Output);  // a new file on the drive, never over the installed one
    files.closeFile(1);
    EXPECT_EQ(shared_.read("DSM-1.HLP"), Bytes({'"', 'i', 'n', 's', 't', 'a', 'l', 'l', 'e', 'd', ' ', 'h',
                                                'e', 'l', 'p', '"', '\r', '\n'}));
    EXPECT_TRUE(drive_.exists("DSM-1.HLP"));
}

TEST_F(InstalledData, TheUsersOwnFileComesFirst) {
    drive_.write("Dsm-1.hlp", "mine\r\n");
    FileSystem files(drive_.dir());
    files.setInstalledDataDirectory(shared_.dir());
    EXPECT_EQ(firstItem(files, "DSM-1.HLP"), "mine");
}

TEST(DataPlaces, DataDirectoryBesideTheProgramsBinDirectory) {
    TempDrive prefix;
    std::filesystem::create_directories(prefix.path("bin"));
    EXPECT_EQ(installedDataBeside(prefix.path("bin/dotsmith")), std::filesystem::path());
    std::filesystem::create_directories(prefix.path("share/dotsmith"));
    EXPECT_EQ(installedDataBeside(prefix.path("bin/dotsmith")),
              std::filesystem::canonical(prefix.path("share/dotsmith")));
}

TEST(DataPlaces, PersonalDriveIsMadeInTheHomeOnce) {
    TempDrive home;
    std::string problem;
    home.write("notes.txt", "x");
    const auto drive = personalDrive(home.dir().c_str(), problem);
    ASSERT_TRUE(drive) << problem;
    EXPECT_EQ(*drive, home.path("DOTSMITH"));
    std::ofstream(home.path("DOTSMITH/MINE.PIC")) << "kept";
    EXPECT_EQ(personalDrive(home.dir().c_str(), problem), drive);
    EXPECT_TRUE(home.exists("DOTSMITH/MINE.PIC"));

    EXPECT_FALSE(personalDrive(nullptr, problem));
    EXPECT_EQ(problem, "no home directory (HOME is not set); give one with --drive DIR");
    TempDrive blocked;
    blocked.write("DOTSMITH", "a file in the way");
    EXPECT_FALSE(personalDrive(blocked.dir().c_str(), problem));
    EXPECT_EQ(problem.rfind("cannot make the drive directory '" + blocked.path("DOTSMITH").string() + "'", 0), 0u);
}

}  // namespace
}  // namespace ds::testing
