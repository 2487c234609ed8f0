// Loading a font file: exactly 202 items, and every way it can fail.
#include <cerrno>

#include "disk/HostErrors.h"
#include "support/LetteringSession.h"

namespace ds::testing {
namespace {

const std::string kPrompt = "ENTER FONT <1 - 8> ";

// A font where entry i draws i pixels to the right and advances 10 + i.
std::map<int, Glyph> countingFont() {
    std::map<int, Glyph> glyphs;
    for (int i = 0; i < 101; ++i) glyphs[i] = {10 + i, "R" + std::to_string(i)};
    return glyphs;
}

TEST(FontLoading, MissingFileKeepsTheTableAndTheKeyThatFailed) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.startLettering("5", '1').key(key::Esc);
    // Font 6 is not on the drive; Enter with nothing typed then goes on
    // with the table of font 5.
    s.press(scan::AltT).type("6").key(key::Enter).key(key::Enter).type("A");
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(s.host.showed("FONT FILE NOT FOUND!"));
    EXPECT_TRUE(s.host.showed(kPrompt + " "));  // the prompt again, bare
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [6] [1]");
    EXPECT_EQ(s.litDrawing(), run(0, 0, 3));
}

TEST(FontLoading, ShortFileReportsDamageAndKeepsWhatWasRead) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}, {100, {7, "old"}}});
    s.startLettering("5", '1').key(key::Esc);
    s.drive.write("DSMF-4.FNT", fontFileText(countingFont(), 201));
    s.press(scan::AltT).type("4").key(key::Enter).key(key::Esc);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(s.host.showed("ERROR IN FONT FILE !"));
    const auto& table = s.lettering().fontTable;
    EXPECT_EQ(table[99].advance, 109);
    EXPECT_EQ(table[99].commands, "R99");
    EXPECT_EQ(table[100].advance, 110);           // its number was read ...
    EXPECT_EQ(table[100].commands, "old");        // ... its text was not there
    EXPECT_FALSE(s.lettering().letteringActive);  // Esc at the prompt that came back
}

TEST(FontLoading, SurplusItemsAreIgnored) {
    LetteringSession s;
    s.drive.write("DSMF-4.FNT", fontFileText(countingFont(), 202) + "1,R1\r\n2,R2\r\n");
    s.startLettering("4", '1');
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.lettering().fontTable[100].commands, "R100");
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [4] [1]");
}

// After a failed load the file is closed, so the next load can open it.
TEST(FontLoading, AFailedLoadLeavesNoFileOpen) {
    LetteringSession s;
    s.drive.write("DSMF-4.FNT", fontFileText(countingFont(), 150));
    s.drive.write("DSMF-5.FNT", fontFileText(countingFont(), 202));
    s.press(scan::AltT).type("4").key(key::Enter).type("5").key(key::Enter).key('1');
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(s.lettering().letteringActive);
    EXPECT_EQ(s.lettering().fontTable[100].commands, "R100");
    EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
}

// A font's mistakes must not end the program and lose the drawing.
TEST(FontLoading, UnusableFontsComeBackToThePrompt) {
    struct Case {
        const char* what;
        std::string fontKey;
        std::string fileText;
        std::string message;
    };
    const Case cases[] = {
        {"advance beyond 16 bits", "4", "99999,R1\r\n" + fontFileText({}, 200), "ERROR IN FONT FILE !"},
        {"name with a control character", "\x7f", fontFileText({}), "FONT FILE NOT FOUND!"},
        {"name that is no DOS name", ".", fontFileText({}), "FONT FILE NOT FOUND!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LetteringSession s;
        if (c.fontKey != "." && c.fontKey != "\x7f") s.drive.write("DSMF-" + c.fontKey + ".FNT", c.fileText);
        s.press(scan::AltT).type(c.fontKey).key(key::Enter);
        EXPECT_FALSE(s.run());
        EXPECT_TRUE(s.host.showed(c.message));
        EXPECT_EQ(s.statusRow().substr(0, 20), kPrompt + " ");
    }
}

TEST(FontLoading, DeviceErrorGivesUpAndKeepsEntriesReadBefore) {
    LetteringSession s;
    // Long strings, so the file spans many 128-byte blocks.
    std::map<int, Glyph> glyphs;
    for (int i = 0; i < 101; ++i) glyphs[i] = {i, "BR1" + std::string(60, ' ') + "R" + std::to_string(i)};
    s.writeFont("4", glyphs);
    s.machine.fileSystem.faults().failAt(HostOperation::Read, 10, ENOMEDIUM, 100);
    s.press(scan::AltT).type("4").key(key::Enter);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(s.host.showed("DISK NOT READY!!"));
    EXPECT_EQ(s.statusRow().substr(0, 20), kPrompt + " ");
    EXPECT_FALSE(s.machine.fileSystem.isOpen(1));
    const auto& table = s.lettering().fontTable;
    EXPECT_EQ(table[3].advance, 3);
    EXPECT_EQ(table[100].advance, 0);
    EXPECT_EQ(table[100].commands, "");
}

}  // namespace
}  // namespace ds::testing
