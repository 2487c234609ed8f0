// The portable decimal conversions (what a C++ library without
// floating-point <charconv> uses) against the library's own, which every
// other number test of the program goes through here.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "text/DecimalText.h"

namespace ds {
namespace {

// This to_chars overload gives the shortest text that reads back as the same double. It writes no
// terminating zero, so the string has to stop at the returned end.
std::string libraryText(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string portableText(double value) {
    char buffer[kShortestDecimalRoom];
    return std::string(buffer, portableShortestDecimal(buffer, value));
}

// Values the program prints and reads in its tests and in its limits, and
// the kinds of values where the two forms meet or the digits are hardest.
std::vector<double> chosenValues() {
    // 1e22 is the last power of ten a double holds exactly, so 1e23 is already rounded.
    // 9007199254740993 is 2^53 + 1, which the literal itself rounds to 2^53. 0.1 + 0.2 needs
    // seventeen digits, 0.30000000000000004.
    std::vector<double> v = {0.0,
                             1.5,
                             0.5,
                             0.25,
                             6.28,
                             0.1,
                             0.2,
                             0.3,
                             1e15,
                             1e16,
                             1e22,
                             1e23,
                             1e-5,
                             1.5e-5,
                             1e-4,
                             1e-3,
                             0.001,
                             0.0001,
                             123.456,
                             1.7e38,
                             1.7014118346046923e38,
                             2.938735877055719e-39,
                             1234567890123456.0,
                             1.2345678901234568e20,
                             9007199254740993.0,
                             5e-324,
                             2.2250738585072014e-308,
                             1.7976931348623157e308,
                             4.35,
                             99.5,
                             100.5,
                             0.1 + 0.2,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             32767.5,
                             32768.25};
    // Covers every power of two a double can hold. Above 2^-1022 the neighbour below is half as
    // far away as the one above (at 1.0, 2^-53 against 2^-52), so a digit search that assumes
    // equal gaps fails here.
    for (int e = -1074; e <= 1023; ++e) v.push_back(std::ldexp(1.0, e));  // the lopsided gaps
    // Crosses the points where the text changes form: the shorter form wins and a tie goes to
    // plain digits, so 1e4 gives 10000 but 1e5 gives 1e+05.
    for (int e = -30; e <= 30; ++e) v.push_back(std::pow(10.0, e));
    return v;
}

TEST(DecimalText, PortableShortestTextIsTheLibrarys) {
    for (double value : chosenValues()) EXPECT_EQ(portableText(value), libraryText(value)) << value;

    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digitCount(1, 17), exponent(-40, 40);
    for (int i = 0; i < 30000; ++i) {
        // Any double at all, a short decimal, and a whole number past 1e15.
        double anyBits = std::bit_cast<double>(random() & 0x7FFF'FFFF'FFFF'FFFFull);
        // The mask cleared the sign, but an exponent field of all ones still means infinity or
        // NaN; those become 1.
        if (!std::isfinite(anyBits)) anyBits = 1;
        const double shortDecimal =
            std::stod(std::to_string(random() % 1'000'000'000) + "e" + std::to_string(exponent(random)));
        // The shift leaves 53 bits, which a double holds exactly. digitCount serves here as a
        // power of two: scaling by 2^1 to 2^17 keeps the number whole and below 2^70.
        const double whole = std::floor(std::ldexp(static_cast<double>(random() >> 11), digitCount(random)));
        for (double value : {anyBits, shortDecimal, whole})
            ASSERT_EQ(portableText(value), libraryText(value)) << std::hexfloat << value;
    }
}

// A failed ASSERT leaves only this helper, so the calling loop still goes on to its next text.
void expectSameReading(const std::string& text) {
    double library = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), library);
    const DecimalValue portable = portableReadDecimal(text);
    const bool libraryOutOfRange = r.ec == std::errc::result_out_of_range;
    ASSERT_EQ(portable.outOfRange, libraryOutOfRange) << text;
    if (!libraryOutOfRange) {
        // from_chars leaves its output untouched when out of range, so values are compared only in
        // range. Comparing bits also tells 0 from -0.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(portable.value), std::bit_cast<std::uint64_t>(library)) << text;
    }
}

// The hardest texts sit at the ends of the range: 2.4703282292062327e-324 is just under half the
// smallest subnormal and 2.4703282292062328e-324 just over it, so they round opposite ways.
TEST(DecimalText, PortableReadingIsTheLibrarys) {
    // In the form the number reader hands over: a leading 0, the digits as
    // typed, and an exponent always written.
    for (const char* text : {"01e0",
                             "06.28e0",
                             "0.5e0",
                             "012e0",
                             "01e2",
                             "02.5e-1",
                             "01.7e38",
                             "01.8e38",
                             "01e39",
                             "01e-50",
                             "01e99999",
                             "01e-99999",
                             "01e-310",
                             "04e-324",
                             "02e-324",
                             "01.7976931348623157e308",
                             "01.7976931348623159e308",
                             "00.000000000000000000001e330",
                             "0123456789012345678901234567890e-5",
                             "02.4703282292062328e-324",
                             "02.4703282292062327e-324"})
        expectSameReading(text);

    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> length(1, 30), exponent(-340, 340), digit(0, 9);
    for (int i = 0; i < 30000; ++i) {
        std::string text = "0";
        const int n = length(random), point = length(random);
        for (int k = 0; k < n; ++k) {
            // The point goes in before digit number `point`, so it has digits on both sides: n = 5
            // and point = 2 can give 012.345. When point >= n the number stays whole.
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        // With up to 30 digits, exponents of -340 to 340 reach past both ends of the double range,
        // so the out-of-range answer is exercised too.
        text += "e" + std::to_string(exponent(random));
        expectSameReading(text);
    }
}

}  // namespace
}  // namespace ds
