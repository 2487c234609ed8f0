/*
 * Saves and loads canvases as picture files on a temporary drive, checking both the bytes on disk
 * and what reaches the page. Expected files are assembled by hand from a header, canvas bytes and
 * an optional tail, so the save layout and the loader are tested apart as well as in a round trip.
 * The later cases cover damaged files, refused names, a numbered file open meanwhile, and saves
 * over an existing file or a link.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "base/ProgramError.h"
#include "disk/FileSystem.h"
#include "disk/PictureImage.h"
#include "support/ErrorOf.h"
#include "support/FileTestDrive.h"

namespace ds {
namespace {

using testing::Bytes;
using testing::errorOf;
using testing::TempDrive;

// The mark 0xFD, then three words, low byte first: segment 0xB800, offset 0 and length 0x4000,
// which is 16384.
const Bytes kHeader = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};

// Every byte different from its neighbours, the hidden ones included.
Canvas patternedCanvas() {
    Canvas c;
    // Neighbours differ by 37 or 38. The i / 251 term breaks the 256-byte period that i * 37 alone
    // would have, so data shifted by a whole 256 bytes does not compare equal.
    for (int i = 0; i < kCanvasBytes; ++i) c.bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 251);
    return c;
}

// The header is taken as given and its length field is not adjusted to imageBytes, which lets a
// case claim more or less than the file holds. imageBytes must not exceed the canvas size.
Bytes fileOf(const Bytes& header, const Canvas& c, std::size_t imageBytes, const Bytes& tail = {}) {
    Bytes f = header;
    f.insert(f.end(), c.bytes.begin(), c.bytes.begin() + imageBytes);
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}

// drive must stay declared before files: it is built first, because files needs its directory, and
// destroyed last.
struct PictureImage : ::testing::Test {
    TempDrive drive;
    FileSystem files{drive.dir()};
};

TEST_F(PictureImage, BlankPageFileIsHeaderZerosAndMark) {
    files.saveImage("BLANK.PIC", Canvas{});
    Bytes f = drive.read("BLANK.PIC");
    // 7 header bytes, 16384 of image, the mark and 120 of filler make 16512, which is 129 blocks
    // of 128.
    ASSERT_EQ(f.size(), 16512u);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 7), kHeader);
    for (std::size_t i = 7; i < 16391; ++i) ASSERT_EQ(f[i], 0) << i;
    EXPECT_EQ(f[16391], 0x1A);
    for (std::size_t i = 16392; i < f.size(); ++i) ASSERT_EQ(f[i], 0) << i;
}

TEST_F(PictureImage, SavedFileIsTheCanvasWithTheBlockFiller) {
    Canvas c = patternedCanvas();
    files.saveImage("P.PIC", c);
    Bytes f = drive.read("P.PIC");
    ASSERT_EQ(f.size(), 16512u);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 16391), fileOf(kHeader, c, kCanvasBytes));
    // The filler is what stood 128 bytes earlier in the file: offset 16392 - 128 = 16264, less the
    // 7 header bytes, is Canvas byte 16257.
    EXPECT_EQ(f[16391], 0x1A);
    // The filler repeats Canvas bytes 16257-16376.
    EXPECT_EQ(Bytes(f.begin() + 16392, f.end()), Bytes(c.bytes.begin() + 16257, c.bytes.begin() + 16377));
    EXPECT_EQ(drive.entries(), std::vector<std::string>{"P.PIC"});  // no temporary left
}

TEST_F(PictureImage, SaveThenLoadRestoresEveryByte) {
    const Canvas c = patternedCanvas();
    files.saveImage("ROUND.PIC", c);
    Canvas back;
    // The lower-case name must find the file saved in capitals.
    files.loadImage("round.pic", back);
    EXPECT_EQ(back.bytes, c.bytes);
}

TEST_F(PictureImage, LoadsFilesWithoutTheFiller) {
    const Canvas c = patternedCanvas();
    for (const Bytes& tail : {Bytes{}, Bytes{0x1A}}) {
        drive.write("SHORT.PIC", fileOf(kHeader, c, kCanvasBytes, tail));
        Canvas back;
        files.loadImage("SHORT.PIC", back);
        EXPECT_EQ(back.bytes, c.bytes) << "length " << 16391 + tail.size();
    }
}

TEST_F(PictureImage, TheHeaderLengthDecidesWhatChanges) {
    const Canvas source = patternedCanvas();
    // 100 bytes, saved from elsewhere: segment and offset do not matter.
    drive.write("HUNDRED.PIC", fileOf({0xFD, 0x34, 0x12, 0x00, 0x01, 100, 0}, source, 16384));
    Canvas c;
    c.bytes.fill(0xA5);
    files.loadImage("HUNDRED.PIC", c);
    // The length word is 100 + 0 * 256, so bytes from 100 on keep 0xA5 although the file holds all
    // 16384.
    for (int i = 0; i < kCanvasBytes; ++i) ASSERT_EQ(c.bytes[i], i < 100 ? source.bytes[i] : 0xA5) << i;
}

TEST_F(PictureImage, AnOversizedLengthNeverWritesPastTheCanvas) {
    // The guards lie on both sides of the canvas in one object, so a copy running over either end
    // changes a 0x77.
    struct Guarded {
        std::array<std::uint8_t, 64> before;
        Canvas canvas;
        std::array<std::uint8_t, 64> after;
    } g;
    g.before.fill(0x77);
    g.after.fill(0x77);
    Bytes f = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0xFF, 0xFF};
    // The file really holds the 65535 bytes it claims; a shorter one would fail as input past end
    // and never try the copy.
    f.resize(7 + 0xFFFF, 0xC3);
    drive.write("HUGE.PIC", f);
    files.loadImage("HUGE.PIC", g.canvas);
    for (auto b : g.canvas.bytes) ASSERT_EQ(b, 0xC3);
    for (int i = 0; i < 64; ++i) {
        ASSERT_EQ(g.before[i], 0x77);
        ASSERT_EQ(g.after[i], 0x77);
    }
}

// A file cut short anywhere leaves the page as it was: nothing of it is
// copied before all of it has been read.
TEST_F(PictureImage, DamagedFilesRaiseTheirErrorLeaveThePageAndCloseTheFile) {
    const Canvas source = patternedCanvas();
    struct Case {
        const char* what;
        Bytes file;
        int error;
    };
    // The mark is judged before the length: five bytes of text are a bad mode, while three bytes
    // that begin with 0xFD are input past end.
    const Case cases[] = {
        {"empty", {}, kBadFileMode},
        {"no image mark", fileOf({0xFE, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40}, source, 16384), kBadFileMode},
        {"text file", Bytes{'H', 'E', 'L', 'L', 'O'}, kBadFileMode},
        {"short header", {0xFD, 0x00, 0xB8}, kInputPastEnd},
        {"short image", fileOf(kHeader, source, 1000), kInputPastEnd},
        {"one byte short", fileOf(kHeader, source, 16383), kInputPastEnd},
    };
    int descriptors = testing::openDescriptorCount();
    for (const Case& c : cases) {
        drive.write("BAD.PIC", c.file);
        Canvas page;
        page.bytes.fill(0x5A);
        EXPECT_EQ(errorOf([&] { files.loadImage("BAD.PIC", page); }), c.error) << c.what;
        for (int i = 0; i < kCanvasBytes; ++i) ASSERT_EQ(page.bytes[i], 0x5A) << c.what << " byte " << i;
        EXPECT_EQ(testing::openDescriptorCount(), descriptors) << c.what;
    }
}

TEST_F(PictureImage, NameErrors) {
    Canvas c;
    struct Case {
        std::string name;
        int error;
    };
    for (const Case& k : {Case{"MISSING.PIC", kFileNotFound}, Case{"LPT1:.PIC", kDiskFileRequired},
                          Case{".PIC", kBadFileNumber}, Case{"Z:X.PIC", kDiskNotReady}}) {
        EXPECT_EQ(errorOf([&] { files.loadImage(k.name, c); }), k.error) << "load " << k.name;
        // Saving under a name not found is no error and would create the file, which would break
        // the check for an empty drive below.
        if (k.error != kFileNotFound) {
            EXPECT_EQ(errorOf([&] { files.saveImage(k.name, c); }), k.error) << "save " << k.name;
        }
    }
    EXPECT_TRUE(drive.entries().empty());
}

TEST_F(PictureImage, SaveAndLoadLeaveTheNumberedFilesAlone) {
    drive.write("HELP.TXT", "ONE\r\nTWO\r\n");
    files.openFile(1, "HELP.TXT", FileMode::Input);
    // File 1 is left part way through, so the read after the save and load shows whether its
    // position survived.
    EXPECT_EQ(files.readString(1), "ONE");
    Canvas c = patternedCanvas();
    files.saveImage("X.PIC", c);
    files.loadImage("X.PIC", c);
    EXPECT_TRUE(files.isOpen(1));
    EXPECT_EQ(files.readString(1), "TWO");
}

TEST_F(PictureImage, SavingReplacesTheFileInItsOwnSpelling) {
    drive.write("logo.pic", "old");
    ::chmod(drive.path("logo.pic").c_str(), 0640);
    files.saveImage("LOGO.PIC", Canvas{});
    // The three bytes replaced were kept as a version, hence the .versions folder; a first save
    // makes none.
    EXPECT_EQ(drive.entries(), (std::vector<std::string>{".versions", "logo.pic"}));
    EXPECT_EQ(drive.read("logo.pic").size(), 16512u);
    struct stat st {};
    ::stat(drive.path("logo.pic").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replacement keeps the old file's permissions
}

TEST_F(PictureImage, SavingThroughALinkReplacesTheLinkedFile) {
    std::filesystem::create_directory(drive.path("art"));
    drive.write("art/REAL.PIC", "old");
    std::filesystem::create_symlink("art/REAL.PIC", drive.path("LINK.PIC"));
    files.saveImage("LINK.PIC", patternedCanvas());
    // A rename onto the link's own name would turn it into a plain file and leave REAL.PIC at
    // three bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(drive.path("LINK.PIC")));
    EXPECT_EQ(drive.read("art/REAL.PIC").size(), 16512u);
    // The version goes to the drive's own folder, although the file replaced is in art.
    EXPECT_EQ(drive.entries(), (std::vector<std::string>{".versions", "LINK.PIC", "art"}));
    EXPECT_EQ(std::filesystem::read_symlink(drive.path("LINK.PIC")), "art/REAL.PIC");
}

}  // namespace
}  // namespace ds
