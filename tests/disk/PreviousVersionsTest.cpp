// A save over a picture or a pattern keeps the file it replaces in the
// drive's hidden versions folder, the last ten of each name, with the keys
// of the dialogs as they always were.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include <sys/stat.h>

#include "convert/ConvertCommand.h"
#include "disk/IntegerCoding.h"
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

std::vector<Bytes> versionBytes(const TempDrive& drive, const std::string& name, const std::string& dir = "") {
    const auto folder = drive.path(dir + kVersionsFolder);
    std::vector<Bytes> kept;
    for (const std::string& v : versionsOf(folder, name)) kept.push_back(drive.read(dir + kVersionsFolder + "/" + v));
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
    ScriptRun r(afterStartup("Right*20 F10 \"1\" F2 \"N\" \"Y\" Ctrl-F4 \"P/\" Ctrl-F10 F2 \"N\" \"Y\""), drive.dir());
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

// Ten saves, then saves with the clock behind the newest version (a minute,
// a day, as a second computer on a shared drive may be): each new version
// sorts after the others, so the file each save replaced is kept and the
// oldest goes.
TEST(PreviousVersions, ASaveWithTheClockBehindKeepsTheFileItReplaced) {
    TempDrive drive;
    FileSystem files{drive.dir()};
    auto save = [&](int fill) {
        Canvas c;
        c.bytes.fill(static_cast<std::uint8_t>(fill));
        files.saveImage("LOGO.PIC", c);
    };
    for (int i = 1; i <= 11; ++i) save(i);
    files.faults().setClockOffset(-60);
    save(12);
    files.faults().setClockOffset(-86400);
    save(13);
    const std::vector<Bytes> kept = versionBytes(drive, "LOGO.PIC");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kVersionsKept));
    for (int i = 0; i < kVersionsKept; ++i) EXPECT_EQ(kept[i][7], i + 3) << "version " << i;
    EXPECT_EQ(drive.read("LOGO.PIC")[7], 13);
}

// The newest version of the folder far ahead, its second's sequences all
// taken: the next save takes the second after it, and succeeds.
TEST(PreviousVersions, ASecondWithEverySequenceTakenGivesWayToTheNext) {
    TempDrive drive;
    std::filesystem::create_directory(drive.path(kVersionsFolder));
    const std::time_t ahead = std::time(nullptr) + 86400;
    drive.write(std::string(kVersionsFolder) + "/" + versionName("LOGO.PIC", ahead, 9999), "a version");
    drive.write("LOGO.PIC", pictureOf(1));
    FileSystem files{drive.dir()};
    files.saveImage("LOGO.PIC", Canvas{});
    EXPECT_EQ(versionsOf(drive.path(kVersionsFolder), "LOGO.PIC"),
              (std::vector<std::string>{versionName("LOGO.PIC", ahead, 9999), versionName("LOGO.PIC", ahead + 1, 1)}));
}

// The name of a version gives back the name of the file it kept.
TEST(PreviousVersions, AVersionNameTellsItsFileStampAndSequence) {
    struct Case {
        const char* entry;
        const char* fileName;
        const char* stamp;
        int sequence;
    };
    for (const Case& c : {Case{"LOGO.20261225-023000.PIC", "LOGO.PIC", "20261225-023000", 1},
                          Case{"a.b.20261225-023000-12.ptn", "a.b.ptn", "20261225-023000", 12},
                          Case{"NOEXT.20261225-023000-2", "NOEXT", "20261225-023000", 2}}) {
        const auto v = parseVersionName(c.entry);
        ASSERT_TRUE(v) << c.entry;
        EXPECT_EQ(v->fileName, c.fileName);
        EXPECT_EQ(v->stamp, c.stamp);
        EXPECT_EQ(v->sequence, c.sequence);
    }
    for (const char* other : {"LOGO.PIC", ".20261225-023000.PIC", "LOGO.20261225-023000-01.PIC",
                              "LOGO.20261225-02300.PIC", "LOGO.20261225-023000-.PIC"})
        EXPECT_FALSE(parseVersionName(other)) << other;
}

std::uint64_t blocksOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_blocks) * 512 : 0;
}

std::uint64_t versionFolderBlocks(const TempDrive& drive) {
    std::uint64_t sum = 0;
    for (const auto& e : std::filesystem::directory_iterator(drive.path(kVersionsFolder))) sum += blocksOf(e.path());
    return sum;
}

void writeNoise(const std::filesystem::path& p, std::size_t bytes, char fill) {
    std::ofstream(p, std::ios::binary) << std::string(bytes, fill);
}

// The versions of a folder stay within the cap, the oldest going first
// whatever their name, and never the one just made even when it alone is
// over; a version that shares its file with a live name costs nothing.
TEST(PreviousVersions, AFolderKeepsItsVersionsWithinItsByteCap) {
    TempDrive drive;
    std::filesystem::create_directory(drive.path(kVersionsFolder));
    const VersionLimits limits{10, 64 * 1024};
    const std::string names[] = {"A.20260101-000001.PIC", "B.20260101-000002.PTN", "A.20260101-000003.PIC",
                                 "C.20260101-000004.PIC"};
    for (const std::string& n : names) writeNoise(drive.path(std::string(kVersionsFolder) + "/" + n), 30000, 'x');
    // A hard link to a live file: removing it would give nothing back.
    writeNoise(drive.path("LIVE.PIC"), 30000, 'y');
    std::filesystem::create_hard_link(drive.path("LIVE.PIC"),
                                      drive.path(std::string(kVersionsFolder) + "/LIVE.20260101-000000.PIC"));
    pruneVersions(drive.path(std::string(kVersionsFolder) + "/" + names[3]), limits);
    EXPECT_EQ(versionsOf(drive.path(kVersionsFolder), "A.PIC"), std::vector<std::string>{names[2]});
    EXPECT_TRUE(versionsOf(drive.path(kVersionsFolder), "B.PTN").empty());
    EXPECT_EQ(versionsOf(drive.path(kVersionsFolder), "C.PIC").size(), 1u);
    EXPECT_EQ(versionsOf(drive.path(kVersionsFolder), "LIVE.PIC").size(), 1u) << "it cost nothing";
    EXPECT_LE(versionFolderBlocks(drive) - blocksOf(drive.path("LIVE.PIC")), 64u * 1024);

    // One version over the cap on its own stays, as the one just made.
    const std::string big = "D.20260101-000005.PIC";
    writeNoise(drive.path(std::string(kVersionsFolder) + "/" + big), 100000, 'z');
    pruneVersions(drive.path(std::string(kVersionsFolder) + "/" + big), limits);
    EXPECT_EQ(versionsOf(drive.path(kVersionsFolder), "D.PIC"), std::vector<std::string>{big});
    EXPECT_TRUE(versionsOf(drive.path(kVersionsFolder), "C.PIC").empty());
}

// A pattern file longer than 64 MB keeps at most one copy: the cap is the
// size of the live files when that is more.
TEST(PreviousVersions, ABigPatternKeepsAtMostOneCopy) {
    TempDrive drive;
    writeNoise(drive.path("HUGE.PTN"), std::size_t{70} << 20, '\x5a');
    FileSystem files{drive.dir()};
    for (int save = 1; save <= 3; ++save) {
        files.openFile(1, "HUGE.PTN", FileMode::Random, 2);
        files.defineRecordField(1, 2);
        files.setRecordField(1, encodeInteger(static_cast<std::int16_t>(save)));
        files.writeRecord(1, 1);
        files.closeFile(1);
    }
    const auto versions = versionsOf(drive.path(kVersionsFolder), "HUGE.PTN");
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(drive.read(std::string(kVersionsFolder) + "/" + versions[0])[0], 2) << "the file the last save replaced";
    EXPECT_EQ(drive.read("HUGE.PTN")[0], 3);
}

// A ".versions" that is a file, or a link to a folder off the drive, is no
// place to keep a version: the save is refused and says why, the old file
// stays, nothing is written off the drive.
TEST(PreviousVersions, AVersionsFolderThatIsAFileOrALinkRefusesTheSave) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a file");
        HelpDrive drive;
        TempDrive off;
        if (link)
            std::filesystem::create_directory_symlink(off.dir(), drive.path(kVersionsFolder));
        else
            drive.write(kVersionsFolder, "a file of the user's");
        const Bytes old = pictureOf(0x42);
        drive.write("LOGO.PIC", old);
        FileSystem files{drive.dir()};
        EXPECT_EQ(errorOf([&] { files.saveImage("LOGO.PIC", Canvas{}); }), kFileAlreadyExists);
        EXPECT_EQ(drive.read("LOGO.PIC"), old);
        EXPECT_TRUE(std::filesystem::is_empty(off.dir()));
        ScriptRun r(afterStartup("Ctrl-F1 \"Y\" \"LOGO/\" F2 \"N\""), drive.dir());
        r.run();
        ASSERT_FALSE(r.pauses().empty());
        EXPECT_EQ(r.pauses().back().row(25), ".VERSIONS IS NOT A FOLDER!!");
        EXPECT_EQ(drive.read("LOGO.PIC"), old);
    }
}

}  // namespace
}  // namespace ds::testing
