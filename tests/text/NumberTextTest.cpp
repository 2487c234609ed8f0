/*
 * Tables of inputs and expected results pin down number printing, lenient parsing and rounding to
 * the 16-bit range. The rows use non-fatal EXPECT checks that print the input, so one failing row
 * does not hide the rows after it. Error cases run inside a lambda given to testing::errorOf, and
 * its result is compared with kOverflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/ProgramError.h"
#include "support/ErrorOf.h"
#include "text/NumberText.h"

namespace ds {
namespace {

TEST(NumberText, NumberToTextHasASignPosition) {
    struct Case {
        double value;
        const char* text;
    };
    // Negative zero is not less than zero, so it gets the blank: " 0", not "-0".
    for (Case c : {Case{0, " 0"}, Case{10, " 10"}, Case{-4, "-4"}, Case{639, " 639"}, Case{-32768, "-32768"},
                   Case{1.5, " 1.5"}, Case{-0.0, " 0"}}) {
        EXPECT_EQ(numberToText(c.value), c.text) << c.value;
    }
}

TEST(NumberText, TextToNumberReadsWhatItCanAndIgnoresTheRest) {
    struct Case {
        const char* text;
        double value;
    };
    // "&18" stops at the 8, which is no octal digit, and "1E+" drops an exponent that has no
    // digits.
    const Case cases[] = {
        {"1", 1},      {"x", 0},        {"", 0},      {" ", 0},       {"\x1b", 0},   {"-6.28", -6.28}, {".5", 0.5},
        {" 1 2", 12},  {"&H1F", 31},    {"&h1f", 31}, {"&H 1 F", 31}, {"&O17", 15},  {"&17", 15},      {"&18", 1},
        {"&H", 0},     {"-&H10", -16},  {"1E2", 100}, {"1e2", 100},   {"1D3", 1000}, {"2.5E-1", 0.25}, {"1 E + 2", 100},
        {"1E", 1},     {"1E+", 1},      {"+7", 7},    {"12%", 12},    {"3#4", 3},    {"5!", 5},        {"1.2.3", 1.2},
        {"12abc", 12}, {"\t\n3", 3},    {"-", 0},     {".", 0},       {"--5", 0},    {"1-2", 1},       {"0E99999", 0},
        {"1E-50", 0},  {"1E-99999", 0}, {"Y", 0},     {"7", 7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, TextToNumberOverflowIsErrorSix) {
    // 1.8E38 fits a double but lies above the 2^127 limit.
    for (const char* text :
         {"1E39", "1.8E38", "-1E39", "1E99999", "1D40", "1000000000000000000000000000000000000000000000",
          "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}) {
        EXPECT_EQ(testing::errorOf([&] { textToNumber(text); }), kOverflow) << text;
    }
    EXPECT_DOUBLE_EQ(textToNumber("1.7E38"), 1.7e38);
}

TEST(NumberText, NearestIntegerRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int result;
    };
    for (Case c : {Case{0.5, 1}, Case{-2.5, -3}, Case{2.4, 2}, Case{-0.5, -1}, Case{1.5, 2}, Case{32767.4, 32767},
                   Case{-32768.4, -32768}, Case{0, 0}}) {
        EXPECT_EQ(nearestInteger(c.value), c.result) << c.value;
    }
    // NaN is here because it fails every range comparison.
    for (double bad : {32767.5, -32768.5, 1e10, -1e10, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(testing::errorOf([&] { nearestInteger(bad); }), kOverflow) << bad;
    }
}

}  // namespace
}  // namespace ds
