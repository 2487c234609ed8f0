// The fonts that ship with the program, typed through the whole program
// from a key script.
#include "disk/BlockReader.h"
#include "disk/ItemReader.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

// Mixes capitals, small letters, punctuation and a space. Each character must have a code from 32
// to 132, because advanceOf uses the code minus 32 as an index.
const std::string kText = "Hello, Qwerty!";

// Puts copies of the fonts for keys 1 to 8 on the drive, so that every script run given its dir()
// can load them.
class FontDrive : public HelpDrive {
public:
    FontDrive() {
        for (int key = 1; key <= 8; ++key) copyDataFile("DSMF-" + std::to_string(key) + ".FNT");
    }
};

// Works out how far the text should move the cursor from the font file itself. A font is 101 pairs
// of an advance and a command string, and 'H' (code 72) takes the advance of entry 40.
int advanceOf(const FontDrive& drive, int key, const std::string& text) {
    const auto bytes = drive.read("DSMF-" + std::to_string(key) + ".FNT");
    MemorySource source(bytes.data(), bytes.size());
    ItemReader items(source);
    std::vector<int> advances;
    for (int i = 0; i < 101; ++i) {
        advances.push_back(items.readInteger());
        // The commands are not needed here, but they must be read to reach the next advance.
        items.readString();
    }
    int sum = 0;
    for (unsigned char c : text) sum += advances[c - 32];
    return sum;
}

std::string typed(const std::string& text) { return "\"" + text + "\" "; }

// Start (X, Y) where a line of the font's direction fits on the page.
Point startFor(int key) { return key == 2 ? Point{300, 2} : key == 3 ? Point{300, 189} : Point{4, 90}; }

// The moves are relative, so they end at p only when the cursor starts at (0, 0).
std::string moveTo(Point p) { return "Right*" + std::to_string(p.x) + " Down*" + std::to_string(p.y) + " "; }

TEST(RealFonts, TypingMovesByTheAdvancesAndBackspaceClearsEveryGlyph) {
    FontDrive drive;
    for (int key = 1; key <= 8; ++key) {
        SCOPED_TRACE(key);
        const Point start = startFor(key);
        const std::string k = std::to_string(key);
        ScriptRun typing(afterStartup(moveTo(start) + "Alt-T " + typed(k) + "Enter \"1\" " + typed(kText)),
                         drive.dir());
        typing.run();
        const int advance = advanceOf(drive, key, kText);
        // Key 2 writes downwards, key 3 upwards and the others to the right. Letter colour 1 keeps
        // the sum exact, since key 1 adds one pixel per glyph in colour 0.
        const Point expected = key == 2   ? Point{start.x, start.y + advance}
                               : key == 3 ? Point{start.x, start.y - advance}
                                          : Point{start.x + advance, start.y};
        EXPECT_EQ(typing.state().cursor.x, expected.x);
        EXPECT_EQ(typing.state().cursor.y, expected.y);
        EXPECT_EQ(typing.statusRow().substr(0, 19), "INSERT TEXT [" + k + "] [1]");
        EXPECT_TRUE(typing.pauses().empty());  // no error message on the way
        const Canvas page = typing.drawing();
        // Even pixel rows come first in the canvas at 80 bytes each, so 7680 bytes are rows 0 to
        // 190 and the StatusRow stays out of the count.
        EXPECT_GT(std::count_if(page.bytes.begin(), page.bytes.begin() + 7680, [](std::uint8_t b) { return b != 0; }),
                  20);

        // Each glyph typed and erased at once: Backspace always redraws the
        // glyph typed last.
        std::string typeAndErase;
        for (char c : kText) typeAndErase += typed(std::string(1, c)) + "Backspace \"0\" ";
        ScriptRun erasing(afterStartup(moveTo(start) + "Alt-T " + typed(k) + "Enter \"1\" " + typeAndErase),
                          drive.dir());
        erasing.run();
        EXPECT_EQ(erasing.state().cursor.x, start.x);
        EXPECT_EQ(erasing.state().cursor.y, start.y);
        Canvas blank = erasing.drawing();
        for (int y = 192; y < 200; ++y)  // the StatusRow aside
            for (int x = 0; x < kPageWidth; ++x) blank.setPixel(x, y, false);
        EXPECT_TRUE(std::all_of(blank.bytes.begin(), blank.bytes.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

// Bold black letters on a lit page, erased with the lit colour.
TEST(RealFonts, BoldPassesAreErasedToo) {
    FontDrive drive;
    // These keys draw colour 0 in two passes, the second one pixel to the right, and Backspace has
    // to clear both.
    for (int key : {1, 4, 7}) {
        SCOPED_TRACE(key);
        const std::string k = std::to_string(key);
        std::string typeAndErase;
        for (char c : kText) typeAndErase += typed(std::string(1, c)) + "Backspace \"1\" ";
        ScriptRun run(
            afterStartup("Ctrl-F10 " + moveTo(startFor(key)) + "Alt-T " + typed(k) + "Enter \"0\" " + typeAndErase),
            drive.dir());
        run.run();
        const Canvas page = run.drawing();
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x) ASSERT_TRUE(page.pixel(x, y)) << x << "," << y;

        // A run without Backspace shows that these letters do darken the page. Otherwise the check
        // above would also pass if nothing had been drawn.
        ScriptRun typedOnly(
            afterStartup("Ctrl-F10 " + moveTo(startFor(key)) + "Alt-T " + typed(k) + "Enter \"0\" " + typed(kText)),
            drive.dir());
        typedOnly.run();
        const Canvas letters = typedOnly.drawing();
        int dark = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x) dark += !letters.pixel(x, y);
        EXPECT_GT(dark, 100);
    }
}

}  // namespace
}  // namespace ds::testing
