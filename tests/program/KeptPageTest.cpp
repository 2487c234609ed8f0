// The drawing kept among the previous versions when a run ends unsaved.
#include <gtest/gtest.h>

#include "disk/PictureImage.h"
#include "disk/UnsavedPicture.h"
#include "support/RunScript.h"

namespace ds {
namespace {

using testing::afterStartup;
using testing::HelpDrive;
using testing::ScriptRun;

// On a drive without a .versions directory ec is set and the loop never starts, so the result is
// an empty list and no exception. The names are sorted because a directory is listed in no fixed
// order.
std::vector<std::string> keptPages(const testing::TempDrive& drive) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(drive.path(".versions"), ec), end; !ec && it != end; ++it)
        if (it->path().filename().string().starts_with("UNSAVED.")) names.push_back(it->path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// True when the keys bring the program to its end, false when it still waits for one. The first
// argument of run() stands for a monochrome display.
bool runEnds(const testing::TempDrive& drive, const std::string& keys, bool extras = true) {
    ScriptRun run(afterStartup(keys), drive.dir());
    return run.run(false, extras);
}

// Lines, a box, the cursor moved on, and the dot at its place.
constexpr const char* kDrawing = "F9 Right*50 Down*30 F10 \"1\" F4 \"1\" Left*7 ";

TEST(KeptPage, AnUnsavedDrawingIsKeptAsF2WouldHaveSavedItAtEveryEnd) {
    HelpDrive saved;
    ASSERT_TRUE(runEnds(saved, std::string(kDrawing) + "F2 \"N\" \"N\""));
    ASSERT_TRUE(keptPages(saved).empty()) << "saved at the end: nothing extra";
    const auto f2 = saved.read("DEFAULT.PIC");

    const char* endings[] = {"F6 \"Y\"", "F6 \"y\"", "Close \"Y\"",
                             // in a question, the drawing still on the page
                             "F6 \"N\" Alt-H Esc F6 \"Y\""};
    // Each ending gets a fresh drive, so the single kept file must come from that ending. It has
    // to match the F2 file byte for byte, header included.
    for (const char* ending : endings) {
        HelpDrive drive;
        ASSERT_TRUE(runEnds(drive, std::string(kDrawing) + ending)) << ending;
        const auto kept = keptPages(drive);
        ASSERT_EQ(kept.size(), 1u) << ending;
        EXPECT_EQ(drive.read(".versions/" + kept[0]), f2) << ending;
        EXPECT_FALSE(drive.exists("DEFAULT.PIC")) << ending;
    }
}

TEST(KeptPage, NothingIsKeptWithoutChangesAfterASaveOrWithTheExtrasOff) {
    const char* runs[] = {"F6 \"Y\"", "Right*9 F1 F1 F9 F6 \"Y\"", "F10 \"1\" Ctrl-Z F6 \"Y\"",
                          // saved, then "Y" at the restart question: back in the loop
                          "F10 \"1\" F2 \"N\" \"Y\" Right*4 F6 \"Y\""};
    for (const char* keys : runs) {
        HelpDrive drive;
        ASSERT_TRUE(runEnds(drive, keys)) << keys;
        EXPECT_TRUE(keptPages(drive).empty()) << keys;
    }
    HelpDrive plain;
    ASSERT_TRUE(runEnds(plain, std::string(kDrawing) + "F6 \"Y\"", false));
    EXPECT_FALSE(plain.exists(".versions"));
}

TEST(KeptPage, TheLastTenAreKept) {
    testing::TempDrive drive;
    Canvas page;
    std::vector<std::string> written;
    for (int i = 0; i < 12; ++i) {
        page.bytes[0] = static_cast<std::uint8_t>(i);
        // Whole division gives saves 0 to 4 the same second, 5 to 9 the next, and 10 and 11 the
        // one after, so names must stay distinct within a second.
        written.push_back(keepUnsavedPicture(drive.dir(), page, 1700000000 + i / 5).filename());
    }
    // Twelve saves with ten kept lose the oldest two, i = 0 and 1. Sorting matches the order
    // keptPages returns.
    std::vector<std::string> newest(written.begin() + 2, written.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(keptPages(drive), newest);
    const auto last = drive.read(".versions/" + written.back());
    ASSERT_EQ(last.size(), kPictureFileBytes);
    // The page starts after a header of seven bytes, so byte 7 is bytes[0], which the last save
    // set to 11.
    EXPECT_EQ(last[7], 11);
}

}  // namespace
}  // namespace ds
