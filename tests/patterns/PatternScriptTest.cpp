#include <gtest/gtest.h>

#include "support/FileTestDrive.h"
#include "support/RunScript.h"
#include "support/ScriptCheck.h"
#include "support/WriteProtection.h"

namespace ds::testing {
namespace {

// The whole program from its entry: a 16 x 16 capture of the inverted page
// saved, another captured, the first loaded back and stamped.
TEST(PatternScript, SavedPatternComesBackAndStamps) {
    TempDrive drive;
    ScriptRun run(afterStartup("Ctrl-F10 Alt-S Right*15 Down*15 Alt-F Ctrl-F4 \"BOX/\"\n"
                               "Alt-S Right*3 Alt-F Ctrl-F3 \"BOX/\" Alt-P\n"),
                  drive.dir());
    EXPECT_FALSE(run.run());

    Bytes expected(8064, 0);
    expected[0] = expected[2] = 0x10;
    std::fill(expected.begin() + 4, expected.begin() + 36, 0xFF);
    EXPECT_EQ(drive.read("BOX.PTN"), expected);

    const auto& p = run.state().patterns.patternImage;
    for (int i = 0; i < kPatternWords; ++i) ASSERT_EQ(p[i], expected[2 * i] | expected[2 * i + 1] << 8) << i;

    // Alt-P at (18, 15) turned the lit 16 x 16 square there black; the
    // dot stands on its corner.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            const bool inSquare = x >= 18 && x < 34 && y >= 15 && y < 31;
            const bool dot = x == 18 && y == 15;
            ASSERT_EQ(run.canvas().pixel(x, y), inSquare == dot) << x << "," << y;
        }
}

// A name Ctrl-F4 cannot save under is reported, and the name asked again:
// a device as not available, as Ctrl-F3 does; a name no file can have as a
// bad name before anything is opened. The second name saves.
TEST(PatternScript, ASaveUnderADeviceOrABadNameSaysWhyAndAsksAgain) {
    struct Case {
        const char* keys;  // typed at the first SAVE PATTERN
        const char* message;
    } cases[] = {
        {"\"LPT1:/\"", "DEVICE NOT AVAILABLE!!"},
        {"\"COM1:/\"", "DEVICE NOT AVAILABLE!!"},
        {"\"/\"", "BAD FILE NAME!!"},
        {"\"ABCDEFGHI/\"", "BAD FILE NAME!!"},
        {"\"A\" Tab \"B/\"", "BAD FILE NAME!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TempDrive drive;
        ScriptRun run(afterStartup(std::string("Ctrl-F4 ") + c.keys + " \"P/\""), drive.dir());
        EXPECT_FALSE(run.run());
        EXPECT_EQ(pauseMessages(run), std::vector<std::string>{c.message});
        EXPECT_EQ(drive.entries(), std::vector<std::string>{"P.PTN"});
        EXPECT_EQ(run.statusRow().substr(0, 22), statusLegendText());
    }
    TempDrive drive;
    drive.write("P.PTN", Bytes(8000, 1));
    ScriptRun load(afterStartup("Ctrl-F3 \"LPT1:/\" \"P/\""), drive.dir());
    EXPECT_FALSE(load.run());
    EXPECT_EQ(pauseMessages(load), std::vector<std::string>{"DEVICE NOT AVAILABLE!!"});
    EXPECT_EQ(load.state().patterns.patternImage[0], 0x0101);
}

// Ctrl-F4 onto a pattern file that may not be written (its write bits
// clear) is refused at the open, as a new name on a write-protected drive
// is: "DISK WRITE PROTECTED!!", then the name is asked again, and the
// second name saves. The protected file stays as it was.
TEST(PatternScript, ASaveOntoAWriteProtectedPatternAsksForTheNameAgain) {
    TempDrive drive;
    const Bytes old(8064, 7);
    drive.write("RO.PTN", old);
    ReadOnlyFile lock(drive.path("RO.PTN"));
    if (!lock.active()) GTEST_SKIP() << lock.why();
    ScriptRun run(afterStartup("Ctrl-F4 \"RO/\" \"NEW/\""), drive.dir());
    EXPECT_FALSE(run.run());
    EXPECT_EQ(pauseMessages(run), std::vector<std::string>{"DISK WRITE PROTECTED!!"});
    EXPECT_EQ(run.keysLeft(), 0u);
    EXPECT_EQ(drive.read("RO.PTN"), old);
    EXPECT_EQ(drive.read("NEW.PTN"), Bytes(8064, 0)) << "the name asked again was saved";
    EXPECT_EQ(run.statusRow().substr(0, 22), statusLegendText());
}

const std::string kSet = "PATTERN HAS BEEN SET !   ";
const std::string kTooLarge = "PATTERN TOO LARGE !      ";
const std::string kNoRoom = "NOT ENOUGH ROOM FOR PATTERN TO FIT!!";

std::string messageRow(const std::string& message, Point cursor) {
    return trimmed(plainRow(message, coordinatesText(cursor.x, cursor.y)));
}

std::uint8_t patternByte(const PatternImage& p, int k) { return static_cast<std::uint8_t>(p[k / 2] >> (8 * (k % 2))); }

// Captures on a lit page after a one-pixel capture at (0, 0): the estimate,
// not the real need, decides; a refusal keeps the one-pixel pattern.
TEST(PatternScript, TheSizeEstimateDecidesACapture) {
    struct Case {
        Point anchor, second;
        bool accepted;
    } cases[] = {
        {{0, 10}, {639, 58}, true},                                   // dy 48: 3844
        {{0, 0}, {639, 49}, true},                                    // full width, 50 rows: 3924
        {{0, 0}, {639, 50}, false},                                   // 51 rows: 4004
        {{639, 50}, {0, 0}, false},     {{0, 0}, {160, 191}, true},   // full height, dx 160: 3824
        {{160, 191}, {0, 0}, true},     {{0, 0}, {161, 191}, false},  // dx 161: 4015
        {{0, 191}, {639, 191}, true},                                 // one row
        {{639, 191}, {639, 0}, true},                                 // one column: 4
        {{300, 100}, {300, 100}, true},                               // one pixel under the dot
    };
    TempDrive drive;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor.x) + "," + std::to_string(c.anchor.y) + " to " +
                     std::to_string(c.second.x) + "," + std::to_string(c.second.y));
        ScriptRun run(afterStartup("Ctrl-F10 Alt-S Alt-F " + moveTo(c.anchor.x, c.anchor.y) + "Alt-S " +
                                   moveBy(c.second.x - c.anchor.x, c.second.y - c.anchor.y) + "Alt-F"),
                      drive.dir());
        run.run();
        const int width = c.accepted ? std::abs(c.second.x - c.anchor.x) + 1 : 1;
        const int height = c.accepted ? std::abs(c.second.y - c.anchor.y) + 1 : 1;
        const auto& p = run.state().patterns.patternImage;
        EXPECT_EQ(p[0], width);
        EXPECT_EQ(p[1], height);
        // Every pixel of the lit page captured, the dotted one too.
        const int rowBytes = (width + 7) / 8;
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                ASSERT_TRUE(patternByte(p, 4 + j * rowBytes + i / 8) & (0x80 >> (i % 8))) << i << "," << j;
        EXPECT_EQ(pauseMessages(run), (std::vector<std::string>{messageRow(kSet, {0, 0}),
                                                                messageRow(c.accepted ? kSet : kTooLarge, c.second)}));
        expectPage(run, true, {});
        EXPECT_EQ(statusLine(run), legendRow(c.second.x, c.second.y));
    }
}

TEST(PatternScript, StartPatternSaysSoOverTheLegend) {
    TempDrive drive;
    ScriptRun run(afterStartup(moveTo(5, 6) + "Alt-S"), drive.dir());
    run.run();
    EXPECT_EQ(run.state().anchor, (Point{5, 6}));
    EXPECT_EQ(statusLine(run), dumpRow("START PATTERN", coordinatesText(5, 6)));
}

// A box outline from (0, 0) to `corner` captured as the pattern, the page
// then erased (which keeps the pattern) and lit again if asked.
std::string capturedOutline(Point corner, bool litGround) {
    return moveTo(corner.x, corner.y) + "F4 \"1\" Alt-S " + moveBy(-corner.x, -corner.y) + "Alt-F Alt-E " +
           (litGround ? "Ctrl-F10 " : "");
}

PixelSet shifted(const PixelSet& p, Point by) {
    PixelSet out;
    for (auto [x, y] : p) out.insert({x + by.x, y + by.y});
    return out;
}

PixelSet clippedToDrawingArea(const PixelSet& p) {
    PixelSet out;
    for (auto [x, y] : p)
        if (y < 192) out.insert({x, y});
    return out;
}

// What each stamp changes, for a pattern `pattern` over its rectangle.
PixelSet changedBy(const char* key, bool litGround, const PixelSet& pattern, const PixelSet& area) {
    const std::string k = key;
    if (k == "Alt-P") return pattern;
    if (k == "Alt-O") return litGround ? PixelSet{} : pattern;
    if (!litGround) return {};
    PixelSet cleared = area;  // Alt-I over a lit page clears what the pattern does not hold
    for (auto q : pattern) cleared.erase(q);
    return cleared;
}

TEST(PatternScript, StampsFitUpToTheLastColumnAndTheLastPixelRow) {
    struct Case {
        Point corner;  // of the captured outline: a 20-pixel-wide one, a 10-row one
        Point at;
        bool fits;
    } cases[] = {
        {{19, 2}, {620, 50}, true}, {{19, 2}, {621, 50}, false}, {{4, 9}, {300, 190}, true},
        {{4, 9}, {300, 182}, true}, {{4, 9}, {300, 191}, false},
    };
    TempDrive drive;
    for (const auto& c : cases)
        for (const char* key : {"Alt-P", "Alt-O", "Alt-I"})
            for (bool lit : {false, true}) {
                SCOPED_TRACE(std::string(key) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y) +
                             (lit ? " on a lit page" : ""));
                ScriptRun run(afterStartup(capturedOutline(c.corner, lit) + moveTo(c.at.x, c.at.y) + key), drive.dir());
                run.run();
                const PixelSet pattern = shifted(outlineOf(0, 0, c.corner.x, c.corner.y), c.at);
                const PixelSet area = shifted(rectangle(0, 0, c.corner.x, c.corner.y), c.at);
                expectPage(run, lit, c.fits ? clippedToDrawingArea(changedBy(key, lit, pattern, area)) : PixelSet{});
                EXPECT_EQ(statusLine(run), legendRow(c.at.x, c.at.y));
                const auto messages = pauseMessages(run);
                ASSERT_EQ(messages.size(), c.fits ? 1u : 2u);
                if (!c.fits) {
                    EXPECT_EQ(messages[1], kNoRoom);
                }
                if (!c.fits || lit || std::string(key) == "Alt-I") continue;
                // Below the drawing area the stamp stands under the StatusRow
                // text, in cells where no character stands.
                for (int y = 192; y < c.at.y + c.corner.y + 1; ++y)
                    for (int x = c.at.x; x <= c.at.x + c.corner.x; ++x)
                        EXPECT_EQ(run.canvas().pixel(x, y), pattern.count({x, y}) > 0) << x << "," << y;
            }
}

TEST(PatternScript, ExclusiveOrTwiceRestoresThePage) {
    TempDrive drive;
    ScriptRun run(afterStartup(capturedOutline({19, 2}, false) + "F4 \"1\" " + moveTo(7, 1) + "Alt-P Alt-P"),
                  drive.dir());
    run.run();
    // Only what F4 drew from the anchor (19, 2) to the cursor (0, 0): the outline.
    expectPage(run, false, outlineOf(0, 0, 19, 2));
}

}  // namespace
}  // namespace ds::testing
