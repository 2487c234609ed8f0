#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fuzz/harness/PatternFuzz.h"
#include "patterns/PatternFile.h"
#include "patterns/PatternStamp.h"
#include "support/PatternSession.h"

namespace ds::testing {
namespace {

// Headers drawn mostly near the limits that matter: sizes around 0, the
// page and the 8000 bytes, negative words, positions near the edges.
std::uint16_t nearLimit(std::mt19937& rng) {
    static const int limits[] = {0, 1, 8, 99, 100, 191, 199, 200, 632, 639, 640, 641, 32767, -1, -32768};
    const int base = limits[rng() % std::size(limits)];
    return static_cast<std::uint16_t>(rng() % 4 == 0 ? rng() : base + static_cast<int>(rng() % 5) - 2);
}

void put16(std::vector<std::uint8_t>& v, std::size_t at, std::uint16_t w) {
    v[at] = static_cast<std::uint8_t>(w & 0xFF);
    v[at + 1] = static_cast<std::uint8_t>(w >> 8);
}

// Random pattern data stamped anywhere: nothing outside the displayed page
// is written, and whatever is refused leaves the page as it was.
TEST(PatternFuzz, RandomPatternsStayOnThePage) {
    std::mt19937 rng(4242);
    DisplayState d;
    d.canvas.bytes.fill(0xAA);
    d.canvas.clearDisplayed();
    for (int run = 0; run < 3000; ++run) {
        const std::size_t fileLength = rng() % 3 == 0 ? rng() % 200 : 8000 + rng() % 100;
        std::vector<std::uint8_t> input(5 + fileLength);
        for (auto& b : input) b = static_cast<std::uint8_t>(rng());
        put16(input, 0, nearLimit(rng));
        put16(input, 2, nearLimit(rng));
        if (fileLength >= 4) {
            put16(input, 5, nearLimit(rng));
            put16(input, 7, nearLimit(rng));
        }
        const Canvas before = d.canvas;
        fuzzPatternStamp(input, d);
        PatternImage p{};
        for (std::size_t i = 0; i < 2 * p.size() && 5 + i < input.size(); ++i)
            p[i / 2] |= static_cast<std::uint16_t>(input[5 + i] << (8 * (i % 2)));
        const Point at{static_cast<std::int16_t>(input[0] | input[1] << 8),
                       static_cast<std::int16_t>(input[2] | input[3] << 8)};
        if (!patternFitsAt(p, at)) {
            ASSERT_EQ(d.canvas.bytes, before.bytes) << run;
        }
    }
    for (int i = 8000; i < 8192; ++i) ASSERT_EQ(d.canvas.bytes[i], 0xAA) << i;
    for (int i = 16192; i < kCanvasBytes; ++i) ASSERT_EQ(d.canvas.bytes[i], 0xAA) << i;
}

// Damaged files loaded through the dialog's own reading and stamped with
// each key: the program goes on, and the hidden page bytes stay.
TEST(PatternFuzz, DamagedFilesLoadAndStampWithoutHarm) {
    std::mt19937 rng(77);
    PatternSession s;
    s.run();
    s.canvas().bytes[8100] = 0x5A;
    s.canvas().bytes[16300] = 0xA5;
    for (int run = 0; run < 40; ++run) {
        std::vector<std::uint8_t> file(rng() % 9000);
        for (auto& b : file) b = static_cast<std::uint8_t>(rng());
        if (file.size() >= 4) {
            put16(file, 0, nearLimit(rng));
            put16(file, 2, nearLimit(rng));
        }
        s.drive.write("D.PTN", file);
        readPatternFile(s.editor, "D.PTN");
        s.goTo({static_cast<int>(rng() % 640), static_cast<int>(rng() % 192)});
        s.press(scan::AltP).press(scan::AltI).press(scan::AltO);
        EXPECT_FALSE(s.run());
    }
    EXPECT_EQ(s.canvas().bytes[8100], 0x5A);
    EXPECT_EQ(s.canvas().bytes[16300], 0xA5);
}

}  // namespace
}  // namespace ds::testing
