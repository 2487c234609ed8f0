// A save over a picture or a pattern keeps the file it replaces in the
// drive's hidden versions folder, the last ten of each name, with the keys
// of the dialogs as they always were.
#include <gtest/gtest.h>

#include <ctime>

#include "convert/ConvertCommand.h"
#include "disk/PictureImage.h"
#include "disk/PreviousVersions.h"
#include "support/ErrorOf.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

Bytes pictureOf(std::uint8_t fill) {
    Canvas c;
    c.bytes.fill(fill);
    const PictureFileBytes b = pictureFileBytes(c);
    return Bytes(b.begin(), b.end());
}

std::vector<Bytes> versionBytes(const TempDrive& drive, const std::string& name,
                                const std::string& dir = "") {
    const auto folder = drive.path(dir + kVersionsFolder);
    std::vector<Bytes> kept;
    for (const std::string& v : versionsOf(folder, name))
        kept.push_back(drive.read(dir + kVersionsFolder + "/" + v));
    return kept;
}

// F2 over the picture of the start-up name and Ctrl-F4 over a pattern: the
// same keys and screens as ever, and the old files are in .versions.
TEST(PreviousVersions, SavesOverAPictureAndAPatternKeepTheFilesTheyReplace) {
    HelpDrive drive;
    const Bytes oldPicture = pictureOf(0x5A);
    const Bytes oldPattern(9000, 0x33);
    drive.write("DEFAULT.PIC", oldPicture);
    drive.write("P.PTN", oldPattern);
    ScriptRun r(afterStartup("Right*20 F10 \"1\" F2 \"N\" \"Y\" Ctrl-F4 \"P/\" Ctrl-F10 F2 \"N\" \"Y\""),
                drive.dir());
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.keysLeft(), 0u);
    EXPECT_EQ(trimmed(r.statusRow()).substr(0, 22), statusLegendText()) << "no question was added";

    const std::vector<Bytes> pictures = versionBytes(drive, "DEFAULT.PIC");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], oldPicture);
    EXPECT_EQ(pictures[1].size(), kPictureFileBytes);
    EXPECT_NE(pictures[1], drive.read("DEFAULT.PIC")) << "the second save's version is the first save";
    EXPECT_EQ(versionBytes(drive, "P.PTN"), std::vector<Bytes>{oldPattern});

    // Named NAME.<UTC time>.EXT, so the converter takes it for what it is.
    const auto names = versionsOf(drive.path(kVersionsFolder), "DEFAULT.PIC");
    std::string shape = names[0];
    for (char& ch : shape) ch = ch >= '0' && ch <= '9' ? '9' : ch;
    EXPECT_EQ(shape, "DEFAULT.99999999-999999.PIC");
    std::ostringstream out, err;
    const auto version = drive.path(std::string(kVersionsFolder) + "/" + names[0]).string();
    const auto png = drive.path("OLD.png").string();
    EXPECT_EQ(convertCommand({version, png}, out, err), 0) << err.str();
    // And it goes back by copying it onto the drive, for Ctrl-F1.
    std::filesystem::copy_file(version, drive.path("BACK.PIC"));
    ScriptRun back(afterStartup("Ctrl-F1 \"Y\" \"BACK/\""), drive.dir());
    back.run();
    EXPECT_EQ(back.drawing().bytes[100], 0x5A);
}

// Twelve saves of one name within a second or two: the ten files replaced
// last are kept, in order, and a new one never takes the place of a version
// that was removed.
TEST(PreviousVersions, TheLastTenOfANameAreKept) {
    TempDrive drive;
    FileSystem files{drive.dir()};
    for (int i = 1; i <= 12; ++i) {
        Canvas c;
        c.bytes.fill(static_cast<std::uint8_t>(i));
        files.saveImage("LOGO.PIC", c);
        files.saveImage("OTHER.PIC", c);  // another name has its own ten
    }
    const std::vector<Bytes> kept = versionBytes(drive, "LOGO.PIC");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kVersionsKept));
    for (int i = 0; i < kVersionsKept; ++i) EXPECT_EQ(kept[i][7], i + 2) << "version " << i;
    EXPECT_EQ(versionBytes(drive, "OTHER.PIC").size(), static_cast<std::size_t>(kVersionsKept));
    EXPECT_EQ(drive.read("LOGO.PIC")[7], 12);
}

TEST(PreviousVersions, NamesSortByTimeThenSequence) {
    const std::time_t t = 1798165800;  // 2026-12-25 02:30:00 UTC
    EXPECT_EQ(versionName("LOGO.PIC", t, 1), "LOGO.20261225-023000.PIC");
    EXPECT_EQ(versionName("logo.pic", t, 12), "logo.20261225-023000-12.pic");
    TempDrive drive;
    for (const std::string& n :
         {versionName("A.PIC", t + 1, 1), versionName("A.PIC", t, 10), versionName("A.PIC", t, 2),
          versionName("A.PIC", t, 1), std::string("A.20261225-023000-.PIC"), std::string("A.2026122-023000.PIC"),
          versionName("AB.PIC", t, 1), versionName("A.PTN", t, 1)})
        drive.write(n, "x");
    EXPECT_EQ(versionsOf(drive.dir(), "A.PIC"),
              (std::vector<std::string>{versionName("A.PIC", t, 1), versionName("A.PIC", t, 2),
                                        versionName("A.PIC", t, 10), versionName("A.PIC", t + 1, 1)}));
}

// A drive letter's files keep their versions on that drive; a new file has
// none, and a save that fails keeps none.
TEST(PreviousVersions, OnlyAReplacedFileGetsOneOnItsOwnDrive) {
    TempDrive drive;
    std::filesystem::create_directory(drive.path("B"));
    FileSystem files{drive.dir()};
    files.saveImage("B:X.PIC", Canvas{});
    EXPECT_FALSE(drive.exists("B/.versions"));
    files.faults().failAt(HostOperation::Commit, 3, ENOSPC);  // the rename, after the version
    EXPECT_EQ(errorOf([&] { files.saveImage("B:X.PIC", Canvas{}); }), kDiskFull);
    EXPECT_FALSE(drive.exists("B/.versions")) << "the version of a failed save is taken back";
    files.saveImage("B:X.PIC", Canvas{});
    EXPECT_EQ(versionBytes(drive, "X.PIC", "B/").size(), 1u);
    EXPECT_FALSE(drive.exists(".versions"));
}

}  // namespace
}  // namespace ds::testing
