#include <gtest/gtest.h>

#include "base/ProgramError.h"
#include "patterns/PatternStamp.h"
#include "support/ErrorOf.h"
#include "support/PatternSession.h"

namespace ds::testing {
namespace {

const std::string kNoRoom = "NOT ENOUGH ROOM FOR PATTERN TO FIT!!";

// A width x height pattern of irregular pixels whose top-left pixel is lit
// or not as asked; the spare bits of each row's last byte are set, which a
// stamp must ignore.
PatternImage patternOf(int width, int height, bool topLeftLit) {
    Canvas c;
    paintTexture(c, 0, 0, width - 1, height - 1);
    c.setPixel(0, 0, topLeftLit);
    PatternImage p{};
    const auto bytes = arrayOf(c, 0, 0, width - 1, height - 1);
    const int rowBytes = (width + 7) / 8;
    // Bytes 0 to 3 hold the width and height, so rows start at k = 4. With width 20 a row takes 3
    // bytes, its last ones are k = 6, 9, 12 and so on, and 0xFF >> 4 = 0x0F sets the four spare
    // bits. With a width divisible by 8 the shift is 8 and nothing is added.
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::uint8_t b = bytes[k];
        if (k >= 4 && (k - 4) % rowBytes == static_cast<std::size_t>(rowBytes - 1))
            b |= static_cast<std::uint8_t>(0xFF >> (width - 8 * (rowBytes - 1)));
        // An even k fills the low half of a word and an odd k the high half; the words must start
        // at zero because the halves are or-ed in.
        p[k / 2] |= static_cast<std::uint16_t>(b << (8 * (k % 2)));
    }
    return p;
}

bool patternBit(const PatternImage& p, int i, int j) {
    const int width = p[0];
    const auto bytes = patternBytes(p);
    // The leftmost pixel is the high bit. For width 20, pixel (9, 2) is in byte 4 + 2 * 3 + 1 = 11
    // under the mask 0x40.
    return bytes[4 + j * ((width + 7) / 8) + i / 8] & (0x80 >> (i % 8));
}

// The page after a stamp, pixel by pixel.
Canvas stamped(Canvas c, const PatternImage& p, Point at, std::uint8_t keyCode) {
    for (int j = 0; j < p[1]; ++j)
        for (int i = 0; i < p[0]; ++i) {
            const bool s = c.pixel(at.x + i, at.y + j), b = patternBit(p, i, j);
            c.setPixel(at.x + i, at.y + j, keyCode == scan::AltP ? s != b : keyCode == scan::AltI ? s && b : s || b);
        }
    return c;
}

// One finished stamp: the session after the key, the drawing just before it, and the beeps the key
// caused.
struct Stamp {
    PatternSession s;
    Canvas before;  // without the dot
    long beeps = 0;

    Stamp(const PatternImage& p, Point at, std::uint8_t keyCode, bool texture = true) {
        if (texture) paintTexture(s.canvas(), 0, 0, 639, 191);
        s.goTo(at);
        s.run();
        s.pattern() = p;
        before = s.drawing();
        // Counted from here, after the cursor has been placed, so that beeps from getting there
        // are left out.
        const long start = s.beeps();
        s.press(keyCode);
        s.run();
        beeps = s.beeps() - start;
    }
};

constexpr std::uint8_t kStampKeys[] = {scan::AltP, scan::AltI, scan::AltO};

TEST(PatternStamp, FitsUpToTheLastColumnAndTheLastPageRow) {
    struct Case {
        int width, height;
        Point at;
        bool fits;
    } cases[] = {
        {20, 10, {620, 50}, true},                                // last column 639
        {20, 10, {621, 50}, false},  {10, 10, {300, 190}, true},  // rows 190-199, under the StatusRow text
        {10, 10, {300, 191}, false}, {1, 1, {639, 191}, true},
    };
    for (const auto& c : cases)
        for (bool topLeftLit : {false, true})
            for (std::uint8_t keyCode : kStampKeys) {
                SCOPED_TRACE(::testing::Message()
                             << c.at.x << "," << c.at.y << " key " << int(keyCode) << " lit " << topLeftLit);
                const PatternImage p = patternOf(c.width, c.height, topLeftLit);
                Stamp st(p, c.at, keyCode);
                PatternSession& s = st.s;
                EXPECT_EQ(s.cursor(), c.at);
                if (c.fits) {
                    // The stamp stays on the StatusRow's pixel rows too.
                    EXPECT_EQ(s.drawing().bytes, stamped(st.before, p, c.at, keyCode).bytes);
                    EXPECT_EQ(st.beeps, 1);
                    EXPECT_FALSE(s.host.showed(kNoRoom));
                } else {
                    EXPECT_EQ(rowsOf(s.drawing()), rowsOf(st.before));
                    EXPECT_TRUE(s.host.showed(kNoRoom));
                    // Clear, message, restore, the trap's beep and the stamp's own.
                    EXPECT_EQ(st.beeps, 5);
                    EXPECT_EQ(s.statusRow().substr(0, 25), statusLegendText() + "   ");
                    EXPECT_EQ(s.statusRow().substr(65, 13), coordinatesText(c.at));
                }
                // Whatever happened, the dot is shown again at the cursor.
                EXPECT_NE(s.canvas().pixel(c.at.x, c.at.y), s.drawing().pixel(c.at.x, c.at.y));
            }
}

TEST(PatternStamp, ExclusiveOrTwiceRestoresThePage) {
    PatternSession s;
    paintTexture(s.canvas(), 0, 0, 639, 191);
    s.goTo({37, 21});
    s.run();
    s.pattern() = patternOf(20, 10, true);
    // Copied with the dot showing, since the dot is back after the second stamp too. The pages
    // agree because (s != b) != b is s again.
    const Canvas shown = s.canvas();
    s.press(scan::AltP).press(scan::AltP);
    s.run();
    EXPECT_EQ(rowsOf(s.canvas()), rowsOf(shown));
}

TEST(PatternStamp, OverBlackOrCopiesTheLitPixelsAndAndChangesNothing) {
    for (bool topLeftLit : {false, true}) {
        const PatternImage p = patternOf(20, 10, topLeftLit);
        const Point at{100, 60};
        // Without texture the page is black, so or leaves the pattern itself and its unlit pixels
        // must stay black.
        Stamp orStamp(p, at, scan::AltO, false);
        Canvas expected;
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 20; ++i) expected.setPixel(at.x + i, at.y + j, patternBit(p, i, j));
        EXPECT_EQ(rowsOf(orStamp.s.drawing()), rowsOf(expected)) << topLeftLit;

        Stamp andStamp(p, at, scan::AltI, false);
        EXPECT_EQ(rowsOf(andStamp.s.drawing()), rowsOf(Canvas{})) << topLeftLit;
    }
}

TEST(PatternStamp, TheEmptyPatternChangesNoPixelAnywhere) {
    for (Point at : {Point{0, 0}, Point{100, 50}, Point{639, 191}})
        for (std::uint8_t keyCode : kStampKeys) {
            // A zero-filled image has width 0 and height 0, and is refused with the message even
            // where there is plenty of room.
            Stamp st(PatternImage{}, at, keyCode);
            EXPECT_EQ(rowsOf(st.s.drawing()), rowsOf(st.before)) << at.x << " " << int(keyCode);
            EXPECT_TRUE(st.s.host.showed(kNoRoom));
        }
}

// A loaded pattern is not checked when it is read: its header may say
// anything, and a stamp must neither draw it nor read past the 8000 bytes.
TEST(PatternStamp, RefusesHeadersNoStampCanDraw) {
    struct Case {
        std::uint16_t width, height;
        Point at;
        bool fits;
    } cases[] = {
        {0xFFFF, 10, {0, 0}, false},      // width -1
        {10, 0xFFFF, {0, 0}, false},      // height -1
        {0x8000, 0x8000, {0, 0}, false},  // -32768 each
        {0, 10, {5, 5}, false},          {10, 0, {5, 5}, false},     {641, 1, {0, 0}, false},
        {1, 201, {0, 0}, false},         {0x7FFF, 1, {0, 0}, false}, {640, 99, {0, 0}, true},  // 7924 bytes
        {640, 100, {0, 0}, false},  // on the page, but 8004 bytes
        {633, 100, {7, 0}, false},  // 80 bytes a row as well
        {632, 100, {8, 0}, true},   // 79 bytes a row: 7904
    };
    for (const auto& c : cases) {
        PatternImage p;
        p.fill(0xFFFF);
        p[0] = c.width;
        p[1] = c.height;
        EXPECT_EQ(patternFitsAt(p, c.at), c.fits) << c.width << "x" << c.height;
        DisplayState d;
        d.mode = ScreenMode::Graphics;
        const Canvas blank = d.canvas;
        if (c.fits) {
            stampPattern(d, c.at, p, StampAction::Or);
            EXPECT_NE(d.canvas.bytes, blank.bytes);
        } else {
            EXPECT_EQ(errorOf([&] { stampPattern(d, c.at, p, StampAction::Or); }), kIllegalFunctionCall)
                << "stamped " << c.width << "x" << c.height;
            EXPECT_EQ(d.canvas.bytes, blank.bytes);
        }
        EXPECT_EQ(d.lastPoint, c.at);
    }
}

}  // namespace
}  // namespace ds::testing
