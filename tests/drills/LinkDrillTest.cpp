// Links on the drive, made for real, under the one rule for pictures and
// patterns alike: a link to a regular file is written through, the file it
// names replaced whole in its own directory (the link stays a link, the old
// file is kept as a version on the drive); a link to nothing is refused
// with "NAME IS NOT A FILE!!" and nothing is created where it points.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "disk/PictureImage.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

namespace fs = std::filesystem;

ino_t inodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The files in the versions folder of the drive whose names start with `base.`.
std::vector<Bytes> versionsOf(const TempDrive& drive, const std::string& base) {
    std::vector<Bytes> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(drive.path(".versions"), ec))
        if (e.path().filename().string().starts_with(base + "."))
            found.push_back(drive.read(".versions/" + e.path().filename().string()));
    return found;
}

struct Save {
    const char* what;
    const char* keys;  // after start-up, saving under the name L
    const char* file;  // L.PIC or L.PTN
    std::size_t newSize;
};

const Save kSaves[] = {
    {"F2", "Right F2 \"Y\" \"L/\" \"Y\"", "L.PIC", kPictureFileBytes},
    {"Ctrl-F4", "Ctrl-F4 \"L/\"", "L.PTN", 9000},  // the old file's tail is kept
};

TEST(LinkDrill, ALinkToAFileIsWrittenThroughAndTheFileReplacedWhole) {
    for (const Save& s : kSaves) {
        SCOPED_TRACE(s.what);
        HelpDrive drive;
        TempDrive elsewhere;
        const Bytes old(9000, 0x6B);
        elsewhere.write("REAL", old);
        fs::create_symlink(elsewhere.path("REAL"), drive.path(s.file));
        const ino_t before = inodeOf(elsewhere.path("REAL"));
        ScriptRun r(afterStartup(s.keys), drive.dir());
        EXPECT_FALSE(r.run());
        EXPECT_TRUE(fs::is_symlink(drive.path(s.file))) << "the link stays a link";
        EXPECT_EQ(fs::read_symlink(drive.path(s.file)), elsewhere.path("REAL"));
        const Bytes now = elsewhere.read("REAL");
        EXPECT_EQ(now.size(), s.newSize);
        EXPECT_NE(now, old);
        EXPECT_NE(inodeOf(elsewhere.path("REAL")), before) << "written over in place, not replaced whole";
        EXPECT_EQ(elsewhere.entries(), std::vector<std::string>{"REAL"}) << "a scratch file was left there";
        EXPECT_EQ(versionsOf(drive, "L"), std::vector<Bytes>{old}) << "the old file is not kept on the drive";
    }
}

TEST(LinkDrill, ALinkToNothingIsRefusedAndCreatesNothing) {
    for (const Save& s : kSaves) {
        SCOPED_TRACE(s.what);
        HelpDrive drive;
        TempDrive elsewhere;
        fs::create_symlink(elsewhere.path("GONE"), drive.path(s.file));
        const auto entries = drive.entries();
        ScriptRun r(afterStartup(s.keys), drive.dir());
        EXPECT_FALSE(r.run());
        bool refused = false;
        for (const PauseShot& p : r.pauses()) refused = refused || p.row(kStatusRow) == "NAME IS NOT A FILE!!";
        EXPECT_TRUE(refused);
        EXPECT_TRUE(fs::is_symlink(drive.path(s.file)));
        EXPECT_FALSE(fs::exists(drive.path(s.file))) << "something was made where the link points";
        EXPECT_TRUE(elsewhere.entries().empty());
        EXPECT_EQ(drive.entries(), entries);
    }
}

// Reading goes through a link to a file as well; a link to nothing is a
// file that is not there.
TEST(LinkDrill, LoadsReadThroughALinkAndFindNothingAtALinkToNothing) {
    HelpDrive drive;
    TempDrive elsewhere;
    Canvas c;
    c.bytes.fill(0x24);
    const PictureFileBytes picture = pictureFileBytes(c);
    elsewhere.write("REAL.PIC", Bytes(picture.begin(), picture.end()));
    fs::create_symlink(elsewhere.path("REAL.PIC"), drive.path("L.PIC"));
    fs::create_symlink(elsewhere.path("GONE.PIC"), drive.path("D.PIC"));
    ScriptRun r(afterStartup("Ctrl-F1 \"Y\" \"D/\" \"Y\" \"L/\""), drive.dir());
    r.run();
    ASSERT_EQ(r.pauses().size(), 1u);
    EXPECT_EQ(r.pauses()[0].row(kStatusRow), ".PIC FILE NOT FOUND!");
    EXPECT_EQ(r.drawing().bytes[100], 0x24);
}

}  // namespace
}  // namespace ds::testing
