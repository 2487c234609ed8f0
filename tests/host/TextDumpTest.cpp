/*
 * Checks that a display dumps as 25 lines of 80 characters in both screen modes, and that code
 * page 437 and Unicode convert into each other. The dump tests fill a DisplayState by hand, split
 * its dump with lines() and compare code points by row and column. They lean on decodeUtf8, which
 * the last two tests try on its own with sound and malformed bytes.
 */
#include "host/headless/TextDump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "host/Cp437.h"

namespace ds {
namespace {

std::vector<std::u32string> lines(const std::string& utf8) {
    // Starts with one empty line so that back() exists before the first character. "a\n" gives "a"
    // and an empty line, which is dropped at the end.
    std::vector<std::u32string> out(1);
    // The loop has no step of its own: decodeUtf8 moves pos past the character it reads.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto cp = decodeUtf8(utf8, pos);
        EXPECT_TRUE(cp.has_value());
        if (*cp == U'\n')
            out.emplace_back();
        else
            out.back().push_back(*cp);
    }
    EXPECT_TRUE(out.back().empty()) << "the last line ends in a line feed";
    out.pop_back();
    return out;
}

TEST(TextDump, TextScreenCellsAsUnicode) {
    DisplayState d;
    d.mode = ScreenMode::Text;
    d.text.at(1, 1).ch = 'H';
    d.text.at(1, 80).ch = 0xC4;   // horizontal line
    d.text.at(25, 1).ch = 0x11;   // left-pointing triangle
    d.text.at(25, 2).ch = 0;      // reads as a blank
    d.text.at(25, 80).ch = 0xE1;  // sharp s
    const auto l = lines(textDump(d));
    ASSERT_EQ(l.size(), 25u);
    for (const auto& line : l) EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(l[0][0], U'H');
    EXPECT_EQ(l[0][79], U'\u2500');
    EXPECT_EQ(l[24][0], U'\u25C4');
    EXPECT_EQ(l[24][1], U' ');
    EXPECT_EQ(l[24][79], U'\u00DF');
    EXPECT_EQ(l[12], std::u32string(80, U' '));
}

TEST(TextDump, GraphicsScreenShowsTheLastPrintedCharactersNotTheTextScreen) {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    d.text.at(1, 1).ch = 'T';  // left over from the text screen: not shown
    // This array counts rows and columns from 0, text.at() from 1: 24 * 80 + 20 comes out at
    // l[24][20].
    d.graphicsChars[24 * 80 + 0] = '0';
    d.graphicsChars[24 * 80 + 20] = 22;  // the thick bar of the legend
    const auto l = lines(textDump(d));
    ASSERT_EQ(l.size(), 25u);
    EXPECT_EQ(l[0][0], U' ');
    EXPECT_EQ(l[24][0], U'0');
    EXPECT_EQ(l[24][1], U' ');
    EXPECT_EQ(l[24][20], U'\u25AC');
}

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
    for (int c = 1; c < 256; ++c) {
        if (c == 32) continue;
        const char32_t u = cp437ToUnicode(static_cast<std::uint8_t>(c));
        EXPECT_EQ(unicodeToCp437(u), std::optional<std::uint8_t>(c)) << c;
        std::string s;
        appendUtf8(s, u);
        std::size_t pos = 0;
        EXPECT_EQ(decodeUtf8(s, pos), std::optional<char32_t>(u));
        EXPECT_EQ(pos, s.size());
    }
}

TEST(Cp437, MalformedUtf8IsRefused) {
    // In order: a continuation byte alone, a sequence cut short, an overlong "/", a surrogate and
    // a five-byte form.
    for (std::string bad : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"}) {
        std::size_t pos = 0;
        EXPECT_FALSE(decodeUtf8(bad, pos).has_value()) << testing::PrintToString(bad);
    }
}

}  // namespace
}  // namespace ds
