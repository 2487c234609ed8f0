/*
 * Plays the save and load dialogs for patterns as a user would, by typing keys into a
 * PatternSession, and checks the messages shown, the pattern in memory and the files on the
 * session's drive. Keys are lined up first and run() then works through them, so one test can type
 * the answers to several prompts in advance. Ctrl-F4 saves and Ctrl-F3 loads; a slash ends the
 * name, and the file gets the ending .PTN. Device errors are planned beforehand by naming an
 * operation and which occurrence of it fails. Most tests end by checking that the editor is back
 * in its loop.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "support/PatternSession.h"

namespace ds::testing {
namespace {

const std::string kLegend = statusLegendText();

// A 16 x 16 capture of an irregular picture at (anchor) .. (anchor + 15).
void capture16(PatternSession& s, Point anchor) {
    // Both corners belong to the capture, so a distance of 15 gives 16 pixels each way. The caller
    // must still call run().
    s.goTo(anchor).press(scan::AltS).goTo({anchor.x + 15, anchor.y + 15}).press(scan::AltF);
}

// Counts how often a prompt came up, not how many rows show it. Rows in succession that begin with
// the prompt, as when a name grows behind it, count once; another row between them starts a new
// count. "SAVE PATTERN ", "SAVE PATTERN P", a message and "SAVE PATTERN " give 2.
int promptsShown(const PatternSession& s, const std::string& prompt) {
    int n = 0;
    for (std::size_t i = 0; i < s.host.rows.size(); ++i)
        if (s.host.rows[i].compare(0, prompt.size(), prompt) == 0 &&
            (i == 0 || s.host.rows[i - 1].compare(0, prompt.size(), prompt) != 0))
            ++n;
    return n;
}

// The status row must show the legend and the cursor's coordinates again, and file number 1 must
// be closed, whichever way the dialog ended.
void expectBackInTheLoop(PatternSession& s) {
    EXPECT_EQ(s.statusRow().substr(0, 22), kLegend);
    EXPECT_EQ(s.statusRow().substr(65, 13), coordinatesText(s.cursor()));
    EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
}

TEST(PatternDialogs, SaveCaptureAnotherLoadGivesTheSameImageBack) {
    PatternSession s;
    paintTexture(s.canvas(), 0, 0, 100, 60);
    capture16(s, {5, 3});
    s.press(scan::CtrlF4).type("X/");
    s.run();
    const PatternImage saved = s.pattern();
    ASSERT_EQ(saved[0], 16);
    const auto file = s.drive.read("X.PTN");
    // The 4000 words take 8000 bytes, or 62.5 blocks of 128, and the file is filled up to 63
    // blocks: 63 * 128 = 8064.
    ASSERT_EQ(file.size(), 8064u);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 4),
              (std::vector<std::uint8_t>{0x10, 0x00, 0x10, 0x00}));
    expectBackInTheLoop(s);

    s.goTo({40, 20}).press(scan::AltS).goTo({60, 22}).press(scan::AltF);  // 21 x 3
    s.run();
    // Without this, a load that did nothing could pass the comparison below.
    ASSERT_NE(s.pattern(), saved);
    s.press(scan::CtrlF3).type("X/");
    s.run();
    EXPECT_EQ(s.pattern(), saved);
    expectBackInTheLoop(s);
    // The prompts, each once.
    EXPECT_EQ(promptsShown(s, "SAVE PATTERN X"), 1);
    EXPECT_EQ(promptsShown(s, "LOAD PATTERN X"), 1);
}

TEST(PatternDialogs, EscapeReadsAndWritesNothing) {
    for (std::uint8_t dialog : {scan::CtrlF3, scan::CtrlF4}) {
        PatternSession s;
        s.pattern()[0] = 3;
        s.press(dialog).type("AB\x1b");
        s.run();
        EXPECT_TRUE(std::filesystem::is_empty(s.drive.dir()));
        EXPECT_EQ(s.pattern()[0], 3);
        expectBackInTheLoop(s);
    }
}

TEST(PatternDialogs, AMissingPatternIsNotFoundAndLeavesNoFile) {
    // Ten characters are still accepted as a name to look for; the eleventh makes the dialog ask
    // again, as the next test shows.
    for (const char* typed : {"NONE/", "/", "ABCDEFGHIJ/"}) {
        PatternSession s;
        s.pattern()[5] = 0x4321;
        const PatternImage before = s.pattern();
        s.press(scan::CtrlF3).type(typed);
        EXPECT_FALSE(s.run());
        EXPECT_TRUE(s.host.showed("PATTERN NOT FOUND!")) << typed;
        EXPECT_TRUE(std::filesystem::is_empty(s.drive.dir())) << typed;
        EXPECT_EQ(s.pattern(), before);
        expectBackInTheLoop(s);
    }
}

TEST(PatternDialogs, ATooLongNameAsksAgain) {
    for (std::uint8_t dialog : {scan::CtrlF3, scan::CtrlF4}) {
        const std::string prompt = dialog == scan::CtrlF3 ? "LOAD PATTERN " : "SAVE PATTERN ";
        PatternSession s;
        s.drive.write("OK.PTN", std::vector<std::uint8_t>(8000, 0));
        s.pattern()[0] = 9;
        // The eleventh character brings the prompt back without a slash, so OK/ is already the
        // answer to the second prompt.
        s.press(dialog).type("ABCDEFGHIJK").type("OK/");
        s.run();
        EXPECT_EQ(promptsShown(s, prompt), 2);
        // A load brings the file's 0 into the image, while a save puts the image's 9 into the
        // file; each dialog leaves its own source unchanged.
        EXPECT_EQ(s.pattern()[0], dialog == scan::CtrlF3 ? 0 : 9);
        EXPECT_EQ(s.drive.read("OK.PTN")[0], dialog == scan::CtrlF3 ? 0 : 9);
        expectBackInTheLoop(s);
    }
}

// A name no disk file can have ends neither the dialog badly nor the program.
TEST(PatternDialogs, ASaveUnderANameNoFileCanHaveAsksAgain) {
    for (const char* typed : {"/", "ABCDEFGHI/", "A\tB/"}) {
        PatternSession s;
        // The escape answers the second prompt, which the refused name brings up.
        s.press(scan::CtrlF4).type(typed).type("\x1b");
        EXPECT_FALSE(s.run()) << typed;
        EXPECT_EQ(promptsShown(s, "SAVE PATTERN "), 2) << typed;
        EXPECT_TRUE(s.host.showed("BAD FILE NAME!!")) << typed;
        EXPECT_TRUE(std::filesystem::is_empty(s.drive.dir())) << typed;
        expectBackInTheLoop(s);
    }
}

TEST(PatternDialogs, DeviceErrorsAtTheOpens) {
    {  // The save's open: the message, then the name again.
        PatternSession s;
        // Only the first create fails, so the same name succeeds at the second prompt.
        s.machine.fileSystem.faults().failAt(HostOperation::Create, 1, EROFS);
        s.press(scan::CtrlF4).type("P/").type("P/");
        s.run();
        EXPECT_TRUE(s.host.showed("DISK WRITE PROTECTED!!"));
        EXPECT_EQ(promptsShown(s, "SAVE PATTERN "), 2);
        EXPECT_EQ(s.drive.read("P.PTN").size(), 8064u);
        expectBackInTheLoop(s);
    }
    {  // The load's existence check: the message, then the name again.
        PatternSession s;
        s.drive.write("P.PTN", std::vector<std::uint8_t>(8000, 1));
        s.machine.fileSystem.faults().failAt(HostOperation::Open, 1, ENOMEDIUM);
        s.press(scan::CtrlF3).type("P/").type("P/");
        s.run();
        EXPECT_TRUE(s.host.showed("DISK NOT READY!!"));
        EXPECT_EQ(promptsShown(s, "LOAD PATTERN "), 2);
        EXPECT_EQ(s.pattern()[0], 0x0101);
        expectBackInTheLoop(s);
    }
    {  // The load's open for records: the load is given up, the program goes on.
        PatternSession s;
        s.drive.write("P.PTN", std::vector<std::uint8_t>(8000, 1));
        // The first open is the existence check, so the second is the one that reads the records.
        s.machine.fileSystem.faults().failAt(HostOperation::Open, 2, ENOMEDIUM);
        s.press(scan::CtrlF3).type("P/");
        EXPECT_FALSE(s.run());
        EXPECT_TRUE(s.host.showed("DISK NOT READY!!"));
        EXPECT_EQ(promptsShown(s, "LOAD PATTERN "), 1);
        EXPECT_EQ(s.pattern(), PatternImage{});
        expectBackInTheLoop(s);
    }
}

// Whatever fails in a save over a pattern, the dialog says what and ends,
// the old file byte for byte as it was and nothing else on the drive; a
// failure with no device message of its own does not end the program.
TEST(PatternDialogs, AFailedSaveLeavesTheOldPatternAndEditingGoesOn) {
    struct Case {
        const char* what;
        HostOperation op;
        // Counts operations of the kind in op. For writes, the first copies the old file and the
        // 63 blocks of the new image follow, so the last block is write 1 + 63 = 64.
        int nth, hostError;
        const char* message;
    } cases[] = {
        {"full copying the old file", HostOperation::Write, 1, ENOSPC, "DISK FULL!!"},
        {"full at the last block", HostOperation::Write, 64, ENOSPC, "DISK FULL!!"},
        {"a write error", HostOperation::Write, 30, EIO, "DEVICE I/O ERROR!!"},
        {"full when flushed", HostOperation::Commit, 1, ENOSPC, "DISK FULL!!"},
        {"protected at the rename", HostOperation::Commit, 3, EROFS, "DISK WRITE PROTECTED!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PatternSession s;
        // Exactly one block, so copying the old file takes a single write.
        const std::vector<std::uint8_t> small(128, 0x21);
        s.drive.write("SMALL.PTN", small);
        s.machine.fileSystem.faults().failAt(c.op, c.nth, c.hostError);
        s.press(scan::CtrlF4).type("SMALL/");
        EXPECT_FALSE(s.run());
        EXPECT_TRUE(s.host.showed(c.message));
        EXPECT_EQ(promptsShown(s, "SAVE PATTERN "), 1);
        EXPECT_EQ(s.drive.read("SMALL.PTN"), small);
        EXPECT_EQ(s.drive.entries(), std::vector<std::string>{"SMALL.PTN"});
        expectBackInTheLoop(s);
    }
}

TEST(PatternDialogs, AFailedRecordReadGoesOnWithTheNextRecord) {
    PatternSession s;
    std::vector<std::uint8_t> file(8000);
    // Both bytes of a word are equal and neighbouring words differ by one, so a word kept from the
    // record before can be told apart.
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i / 2 + 1);
    s.drive.write("R.PTN", file);
    // Reads count from 1 and words from 0, so read 3000 is the one for word 2999.
    s.machine.fileSystem.faults().failAt(HostOperation::Read, 3000, ENOMEDIUM);
    s.press(scan::CtrlF3).type("R/");
    s.run();
    EXPECT_TRUE(s.host.showed("DISK NOT READY!!"));
    for (int i = 0; i < kPatternWords; ++i) {
        const int from = i == 2999 ? 2998 : i;  // the failed read keeps the word before
        const std::uint8_t b = static_cast<std::uint8_t>(from + 1);
        // The low and the high byte are the same. For word 2999, from is 2998, and 2999 cut to a
        // byte is 0xB7, giving 0xB7B7.
        ASSERT_EQ(s.pattern()[i], b | b << 8) << i;
    }
    expectBackInTheLoop(s);
}

}  // namespace
}  // namespace ds::testing
