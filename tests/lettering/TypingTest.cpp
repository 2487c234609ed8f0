// Typing glyphs by the layout rules of each font key, and erasing them.
#include "support/LetteringSession.h"
#include "text/NumberText.h"

namespace ds::testing {
namespace {

// The points in kLayouts are written out from this origin, so both must change together.
constexpr Point kOrigin{100, 50};

// "U1" from (x, y) lights (x, y) and (x, y - 1).
PixelSet stroke(Point p) { return {{p.x, p.y}, {p.x, p.y - 1}}; }

// One layout rule, seen through two As. A glyph drawn in two passes lists two points, the first
// pass in front, and cursorAfter is the place after both glyphs.
struct LayoutCase {
    const char* fontKey;
    char colour;
    std::vector<Point> firstGlyph;   // where the strokes of the first A stand
    std::vector<Point> secondGlyph;  // and of the second
    Point cursorAfter;
};

// The advance is 8 throughout. Key 4 in colour 0 adds a pass at 101 but still puts the next glyph
// at 108. Key 1 in colour 0 counts that extra pixel in, so its glyphs start at 100 and 109 and the
// cursor ends at 118. Key 3 subtracts: 50, 42, 34.
const LayoutCase kLayouts[] = {
    {"5", '1', {{100, 50}}, {{108, 50}}, {116, 50}},
    {"5", '0', {{100, 50}}, {{108, 50}}, {116, 50}},
    {"4", '1', {{100, 50}}, {{108, 50}}, {116, 50}},
    {"4", '0', {{100, 50}, {101, 50}}, {{108, 50}, {109, 50}}, {116, 50}},
    {"8", '0', {{100, 50}, {101, 50}}, {{108, 50}, {109, 50}}, {116, 50}},
    {"1", '1', {{100, 50}}, {{108, 50}}, {116, 50}},
    {"1", '0', {{100, 50}, {101, 50}}, {{109, 50}, {110, 50}}, {118, 50}},
    {"7", '0', {{100, 50}, {101, 50}}, {{108, 50}, {109, 50}}, {116, 50}},
    {"2", '0', {{100, 50}}, {{100, 58}}, {100, 66}},
    {"2", '1', {{100, 50}}, {{100, 58}}, {100, 66}},
    {"3", '0', {{100, 50}}, {{100, 42}}, {100, 34}},
};

// Two points side by side give a block of two by two pixels: 100 and 101 in rows 50 and 49.
PixelSet at(const std::vector<Point>& points) {
    PixelSet all;
    for (Point p : points) all = all | stroke(p);
    return all;
}

// Colour 1 draws on the black page; colour 0 on a page lit first.
PixelSet drawn(LetteringSession& s, char colour) { return colour == '1' ? s.litDrawing() : s.darkDrawing(); }

// Only queues the keys, so the caller still has to call run(). The page is lit before lettering
// starts, because colour 0 would not show on black. The font has a glyph for A alone.
void typeAt(LetteringSession& s, const LayoutCase& c, const std::string& text) {
    s.writeFont(c.fontKey, {{entryOf('A'), {8, "U1"}}});
    if (c.colour == '0') s.press(scan::CtrlF10);
    s.moveBy(kOrigin.x, kOrigin.y).startLettering(c.fontKey, c.colour).type(text);
}

TEST(Typing, EachFontKeyLaysOutGlyphsByItsRules) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(std::string("font ") + c.fontKey + " colour " + c.colour);
        LetteringSession s;
        typeAt(s, c, "AA");
        s.run();
        EXPECT_EQ(drawn(s, c.colour), at(c.firstGlyph) | at(c.secondGlyph));
        EXPECT_EQ(s.cursor(), c.cursorAfter);
        // The coordinates in the StatusRow must follow the cursor after the last glyph, not just
        // after ordinary moves.
        EXPECT_EQ(s.statusRow().substr(65, 13), coordinatesText(c.cursorAfter));
    }
}

TEST(Typing, BackspaceErasesExactlyTheLastGlyphAndReturnsToItsOrigin) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(std::string("font ") + c.fontKey + " colour " + c.colour);
        LetteringSession s;
        // The key after Backspace is the colour to erase with, so it has to match the page: 0 on
        // black, 1 on a lit page.
        const char ground = c.colour == '1' ? '0' : '1';
        typeAt(s, c, "AA");
        s.key(key::Backspace).key(ground);
        s.run();
        EXPECT_EQ(drawn(s, c.colour), at(c.firstGlyph));
        // The front point is the first pass, which is where the glyph was typed. The second pass
        // must not shift the place returned to.
        EXPECT_EQ(s.cursor(), c.secondGlyph.front());
        // The erasing colour serves for that one Backspace and does not replace the letter colour.
        EXPECT_EQ(s.lettering().letterColour, c.colour - '0');
        EXPECT_EQ(s.statusRow().substr(0, 19), std::string("INSERT TEXT [") + c.fontKey + "] [" + c.colour + "]");
    }
}

// Backspace keeps no history beyond the last glyph. B is typed at 100 and A at 108. The first
// Backspace clears A at 108, and the second steps back 8 more and draws A's stroke in colour 0 at
// 100, which takes the first of B's three pixels.
TEST(Typing, ASecondBackspaceErasesTheSameGlyphOneAdvanceBack) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "U1"}}, {entryOf('B'), {8, "R2"}}});
    s.moveBy(100, 50).startLettering("5", '1').type("BA");
    s.key(key::Backspace).key('0').key(key::Backspace).key('0');
    s.run();
    // B's stroke stays but A's is gone from where B stands.
    EXPECT_EQ(s.litDrawing(), run(101, 50, 2));
    EXPECT_EQ(s.cursor(), (Point{100, 50}));
}

TEST(Typing, BackspaceThatWouldLeaveThePageBeepsAndDrawsNothing) {
    struct Case {
        const char* fontKey;
        Point typedAt;
        Point movedBy;  // before Backspace
        Point clampedTo;
    };
    // The cursor ends too near an edge to go back. Key 5 stands at 100 + 8 - 105 = 3 and needs 8.
    // Key 1 stands at 109 - 101 = 8 and needs 9. Key 2 is at Y 13 - 10 = 3, and key 3 at 180 + 10
    // = 190, where 8 more would pass 191.
    const Case cases[] = {
        {"5", {100, 50}, {-105, 0}, {0, 50}},  // X smaller than the advance
        {"1", {100, 50}, {-101, 0}, {0, 50}},  // key 1: one more for the second pass
        {"2", {100, 5}, {0, -10}, {100, 0}},
        {"3", {100, 188}, {0, 10}, {100, 191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontKey);
        LetteringSession s;
        s.writeFont(c.fontKey, {{entryOf('A'), {8, "U1"}}});
        s.press(scan::CtrlF10).moveBy(c.typedAt.x, c.typedAt.y).startLettering(c.fontKey, '0');
        s.type("A").moveBy(c.movedBy.x, c.movedBy.y);
        s.run();
        const PixelSet before = s.darkDrawing();
        // Repeats the same keys in a second session and adds the Backspace, so the first session's
        // page serves as the picture from before it.
        LetteringSession t;
        t.writeFont(c.fontKey, {{entryOf('A'), {8, "U1"}}});
        t.press(scan::CtrlF10).moveBy(c.typedAt.x, c.typedAt.y).startLettering(c.fontKey, '0');
        t.type("A").moveBy(c.movedBy.x, c.movedBy.y).key(key::Backspace).key('1');
        t.run();
        EXPECT_EQ(t.darkDrawing(), before);
        EXPECT_EQ(t.cursor(), c.clampedTo);
        EXPECT_EQ(t.lettering().letterColour, 0);
    }
}

TEST(Typing, AdvancingPastTheEdgeWrapsToTheOtherSide) {
    struct Case {
        const char* fontKey;
        int advance;
        Point from;
        Point to;
    };
    // The cursor goes to the opposite edge itself, and the excess is not carried over: 636 + 8 =
    // 644 gives 0, not 4. Key 3 subtracts its advance, so -8 from 190 gives 198 and wraps to 0.
    const Case cases[] = {
        {"5", 8, {636, 50}, {0, 50}},
        {"2", 8, {100, 190}, {100, 0}},
        {"3", 8, {100, 3}, {100, 191}},
        // A negative advance never leaves the page either.
        {"5", -8, {3, 50}, {639, 50}},
        {"2", -8, {100, 3}, {100, 191}},
        {"3", -8, {100, 190}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fontKey) + " " + std::to_string(c.advance));
        LetteringSession s;
        s.writeFont(c.fontKey, {{entryOf('A'), {c.advance, "U1"}}});
        s.moveBy(c.from.x, c.from.y).startLettering(c.fontKey, '1').type("A");
        s.run();
        EXPECT_EQ(s.cursor(), c.to);
    }
}

TEST(Typing, BackspaceAfterANegativeAdvanceStaysOnThePage) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {-8, "U1"}}});
    // The A typed at X = 3 wrapped to 639; going back would pass the edge.
    s.moveBy(3, 50).startLettering("5", '1').type("A").key(key::Backspace).key('0');
    s.run();
    // Going back would mean 639 + 8 = 647, so the Backspace is refused: the cursor stays and the
    // stroke at 3 is left as it was.
    EXPECT_EQ(s.cursor(), (Point{639, 50}));
    EXPECT_EQ(s.litDrawing(), stroke({3, 50}));
}

// The second pass one pixel right of the last column must not fail.
TEST(Typing, BoldGlyphAtTheRightEdge) {
    LetteringSession s;
    s.writeFont("1", {{entryOf('A'), {8, "U1"}}});
    s.press(scan::CtrlF10).moveBy(639, 50).startLettering("1", '0').type("A");
    s.run();
    // The second pass would fall at X = 640, so the first pass alone is seen. The advance of 8 + 1
    // then takes the cursor past the edge and round to 0.
    EXPECT_EQ(s.darkDrawing(), stroke({639, 50}));
    EXPECT_EQ(s.cursor(), (Point{0, 50}));
    EXPECT_FALSE(s.host.showed("NOT ENOUGH ROOM"));
}

TEST(Typing, KeysWithoutAGlyphOnlyBeep) {
    // B has an entry, but with advance 0 and no commands. Enter, Tab and code 1 lie below 32, and
    // code 0x85 is 133, giving entry 101, one past the last entry, 100.
    const std::string keys[] = {"B",
                                std::string(1, key::Enter),
                                std::string(1, key::Tab),
                                std::string(1, '\x01'),
                                std::string(1, '\x85'),
                                std::string(1, '\xff')};
    for (const std::string& k : keys) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(k[0])));
        LetteringSession s;
        s.writeFont("5", {{entryOf('A'), {8, "U1"}}});
        s.moveBy(100, 50).startLettering("5", '1');
        s.run();
        // Starting the lettering may beep by itself, so a run without the extra key gives the
        // count to compare with.
        const long before = s.beeps();
        LetteringSession t;
        t.writeFont("5", {{entryOf('A'), {8, "U1"}}});
        t.moveBy(100, 50).startLettering("5", '1').type(k);
        t.run();
        EXPECT_EQ(t.beeps(), before + 1);
        EXPECT_TRUE(t.litDrawing().empty());
        EXPECT_EQ(t.cursor(), (Point{100, 50}));
    }
}

TEST(Typing, CodesAbove126ReachTheLastEntries) {
    LetteringSession s;
    // Code 0x7F is 127 - 32 = entry 95, and 0x84 is 132 - 32 = entry 100, the last in the font.
    s.writeFont("5", {{95, {8, "U1"}}, {100, {8, "R2"}}});
    s.moveBy(100, 50).startLettering("5", '1').key('\x7f').key('\x84');
    s.run();
    EXPECT_EQ(s.litDrawing(), stroke({100, 50}) | run(108, 50, 3));
    EXPECT_EQ(s.cursor(), (Point{116, 50}));
}

// Backspace retraces what was drawn, even after the colour was changed.
TEST(Typing, BackspaceAfterAnotherLetterColourErasesBothPasses) {
    LetteringSession s;
    s.writeFont("4", {{entryOf('A'), {8, "U1"}}});
    s.press(scan::CtrlF10).moveBy(100, 50).startLettering("4", '0').type("A");
    // In colour 1 this font draws a single pass. If Backspace went by the new colour, the second
    // pass at X = 101 would stay dark.
    s.press(scan::AltL).key('1').key(key::Backspace).key('1');
    s.run();
    EXPECT_EQ(s.darkDrawing(), PixelSet{});
    EXPECT_EQ(s.cursor(), (Point{100, 50}));
}

}  // namespace
}  // namespace ds::testing
