#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fuzz/harness/DrawCommandFuzz.h"

namespace ds {
namespace {

// Random command strings from random pens: every run ends, and nothing is
// written outside the displayed part of the page.
TEST(DrawCommandFuzz, RandomStringsEndAndStayOnThePage) {
    const std::string alphabet = "UDLRFGHEMBNCSAXudlr=+-,;  0123456789\x02\x03\x04\x08";
    std::mt19937 rng(1234);
    auto byte = [&] { return static_cast<char>(rng() & 0xFF); };
    DisplayState d;
    d.canvas.bytes.fill(0xAA);
    d.canvas.clearDisplayed();
    for (int run = 0; run < 4000; ++run) {
        std::string input;
        for (int i = 0; i < 8; ++i) input += byte();
        input[7] = static_cast<char>(rng() % 24);
        int length = static_cast<int>(rng() % 48);
        for (int i = 0; i < length; ++i) input += rng() % 8 == 0 ? byte() : alphabet[rng() % alphabet.size()];
        fuzzDrawCommands(input, d);
    }
    for (int i = 8000; i < 8192; ++i) ASSERT_EQ(d.canvas.bytes[i], 0xAA) << i;
    for (int i = 16192; i < kCanvasBytes; ++i) ASSERT_EQ(d.canvas.bytes[i], 0xAA) << i;
}

}  // namespace
}  // namespace ds
