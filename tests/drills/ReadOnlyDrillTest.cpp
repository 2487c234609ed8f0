// A picture or pattern file whose owner made it read-only (mode 444) is
// never replaced, whoever runs the program: root may write anywhere, but the
// file's own write bits say it is to stay. The save says "DISK WRITE
// PROTECTED!!"; the file still loads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "disk/PictureImage.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

TEST(ReadOnlyDrill, AFileOfMode444IsNeverReplaced) {
    struct Case {
        const char* what;
        const char* file;
        const char* keys;  // save under RO, then load it
    } cases[] = {
        {"F2", "RO.PIC", "Right F2 \"Y\" \"RO/\" \"Y\" Ctrl-F1 \"Y\" \"RO/\""},
        {"Ctrl-F4", "RO.PTN", "Ctrl-F4 \"RO/\" Esc Ctrl-F3 \"RO/\""},  // asked again: Esc
    };
    Canvas c;
    c.bytes.fill(0x18);
    const PictureFileBytes picture = pictureFileBytes(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HelpDrive drive;
        const bool isPicture = std::string(k.file) == "RO.PIC";
        const Bytes old = isPicture ? Bytes(picture.begin(), picture.end()) : Bytes(8064, 0x03);
        drive.write(k.file, old);
        ASSERT_EQ(::chmod(drive.path(k.file).c_str(), 0444), 0);
        const auto entries = drive.entries();
        ScriptRun r(afterStartup(k.keys), drive.dir());
        EXPECT_FALSE(r.run());
        ASSERT_FALSE(r.pauses().empty());
        EXPECT_EQ(r.pauses()[0].row(kStatusRow), "DISK WRITE PROTECTED!!");
        EXPECT_EQ(drive.read(k.file), old);
        EXPECT_EQ(drive.entries(), entries);
        struct stat st {};
        ::stat(drive.path(k.file).c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, 0444u);
        if (isPicture) {
            EXPECT_EQ(r.drawing().bytes[100], 0x18) << "the picture still loads";
        } else {
            EXPECT_EQ(r.state().patterns.patternImage[0], 0x0303) << "the pattern still loads";
        }
        ::chmod(drive.path(k.file).c_str(), 0644);
    }
}

}  // namespace
}  // namespace ds::testing
