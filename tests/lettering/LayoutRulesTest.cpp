/*
 * Checks the pure layout arithmetic of lettering without drawing anything. A font key gives a set
 * of rules, and those rules, an advance and a second-pass flag carry the cursor forward past a
 * glyph or back to its origin. Forward moves off the page wrap to the opposite edge, while
 * backward moves stop at the near edge and report it. The table that pairs capitals with ornament
 * entries is checked separately.
 */
#include <gtest/gtest.h>

#include "lettering/LayoutRules.h"
#include "lettering/OrnamentMap.h"

namespace ds {
namespace {

TEST(LayoutRules, PerFontKey) {
    struct Case {
        const char* key;
        WritingDirection direction;
        bool boldPass, passMovesCursor, ornaments;
    };
    // The last three keys expect the same rules as "4": an empty, non-digit or two-character key
    // gets the defaults, so "22" must not be taken for "2".
    const Case cases[] = {
        {"1", WritingDirection::Right, true, true, false},   {"2", WritingDirection::Down, false, false, false},
        {"3", WritingDirection::Up, false, false, false},    {"5", WritingDirection::Right, false, false, false},
        {"7", WritingDirection::Right, true, false, true},   {"4", WritingDirection::Right, true, false, false},
        {"", WritingDirection::Right, true, false, false},   {"A", WritingDirection::Right, true, false, false},
        {"22", WritingDirection::Right, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const LayoutRules r = layoutFor(c.key);
        EXPECT_EQ(r.direction, c.direction);
        EXPECT_EQ(r.boldPass, c.boldPass);
        EXPECT_EQ(r.passMovesCursor, c.passMovesCursor);
        EXPECT_EQ(r.ornaments, c.ornaments);
    }
}

// Away from the edges, going back from where a glyph left the cursor finds
// the glyph's origin again, for every key, advance and pass.
TEST(LayoutRules, BackspaceFindsTheOriginTheGlyphStartedFrom) {
    // Far enough from the edges that an advance of 40 or -20 neither wraps nor clamps: rows stay
    // within 50 to 130. At an edge the step back could not recover the origin.
    const Point origin{300, 90};
    for (const char* key : {"1", "2", "3", "4", "5", "7"})
        for (int advance : {-20, -1, 0, 1, 8, 40})
            for (bool secondPass : {false, true}) {
                SCOPED_TRACE(std::string(key) + " " + std::to_string(advance));
                const LayoutRules r = layoutFor(key);
                const Point after = cursorAfterGlyph(origin, r, advance, secondPass);
                const GlyphOrigin back = glyphOriginBefore(after, r, advance, secondPass);
                EXPECT_TRUE(back.onPage);
                EXPECT_EQ(back.at, origin);
            }
}

TEST(LayoutRules, WrapsAndClampsKeepTheCursorOnThePage) {
    const LayoutRules right = layoutFor("4"), bold = layoutFor("1"), down = layoutFor("2"), up = layoutFor("3");
    // 639 + 0 + 1 for the second pass is 640, one past the last column.
    EXPECT_EQ(cursorAfterGlyph({639, 7}, bold, 0, true), (Point{0, 7}));
    EXPECT_EQ(cursorAfterGlyph({639, 7}, bold, 0, false), (Point{639, 7}));
    // A wrap lands on the edge itself, not on a remainder: 630 + 32767 modulo 640 would give 117.
    EXPECT_EQ(cursorAfterGlyph({630, 7}, right, 32767, false), (Point{0, 7}));
    EXPECT_EQ(cursorAfterGlyph({5, 7}, right, -32768, false), (Point{639, 7}));
    EXPECT_EQ(cursorAfterGlyph({5, 191}, down, 1, false), (Point{5, 0}));
    EXPECT_EQ(cursorAfterGlyph({5, 0}, up, 1, false), (Point{5, 191}));

    // 7 - 8 is -1, so the origin is held at column 0 and not wrapped to 639.
    const GlyphOrigin left = glyphOriginBefore({7, 9}, right, 8, false);
    EXPECT_FALSE(left.onPage);
    EXPECT_EQ(left.at, (Point{0, 9}));
    // Key 1: the origin is one more pixel back when the second pass was drawn.
    EXPECT_FALSE(glyphOriginBefore({8, 9}, bold, 8, true).onPage);
    EXPECT_TRUE(glyphOriginBefore({8, 9}, bold, 8, false).onPage);
    const GlyphOrigin pastRight = glyphOriginBefore({635, 9}, right, -8, false);
    EXPECT_FALSE(pastRight.onPage);
    EXPECT_EQ(pastRight.at, (Point{639, 9}));
    EXPECT_EQ(glyphOriginBefore({4, 3}, down, 8, false).at, (Point{4, 0}));
    EXPECT_EQ(glyphOriginBefore({4, 188}, up, 8, false).at, (Point{4, 191}));
}

TEST(OrnamentMap, CapitalsAndTheirOrnaments) {
    const std::pair<const char*, int> groups[] = {{"BEHKLR", 95}, {"OQ", 96}, {"VY", 97},
                                                  {"S", 98},      {"G", 99},  {"U", 100}};
    int withOrnament = 0;
    for (auto [letters, entry] : groups)
        for (const char* c = letters; *c; ++c) {
            EXPECT_EQ(ornamentFor(*c - 32), entry) << *c;
            ++withOrnament;
        }
    // Index 0 is the blank, and the range takes in the lower case letters and the ornament entries
    // 95 to 100. With each listed capital already checked, equal totals of 13 leave no room for
    // another index.
    int found = 0;
    for (int i = 0; i <= 100; ++i) found += ornamentFor(i).has_value();
    EXPECT_EQ(found, withOrnament);  // nothing else, lower case included
}

}  // namespace
}  // namespace ds
