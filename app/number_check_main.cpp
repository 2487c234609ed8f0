// dotsmith-number-check: what the program makes of numbers and number texts,
// one line each, for a fixed set of cases. The web test runs the emscripten
// build of it under node and compares its lines with the native build's, so
// the page prints and reads numbers exactly as the desktop does.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "base/ProgramError.h"
#include "text/NumberText.h"

namespace {

// std::bit_cast, which the web build's library lacks.
unsigned long long bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

double doubleOf(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void printText(double value) { std::printf("%016llx %s\n", bitsOf(value), ds::numberToText(value).c_str()); }

void printNumber(const std::string& text) {
    try {
        const double v = ds::textToNumber(text);
        std::printf("[%s] %016llx %s\n", text.c_str(), bitsOf(v), ds::numberToText(v).c_str());
    } catch (const ds::ProgramError& e) {
        std::printf("[%s] error %d\n", text.c_str(), e.number);
    }
}

}  // namespace

int main() {
    for (double v : {0.0,       10.0,
                     -4.0,      639.0,
                     -32768.0,  1.5,
                     -0.0,      0.1,
                     1.0 / 3.0, 1e15,
                     1e16,      1e-5,
                     1.5e-5,    1e-4,
                     1e-3,      6.28,
                     1.7e38,    1.2345678901234568e20,
                     5e-324,    1.7976931348623157e308})
        printText(v);
    for (const char* t : {"1",      "x",
                          "",       "-6.28",
                          ".5",     " 1 2",
                          "&H1F",   "&O17",
                          "1E2",    "1D3",
                          "2.5E-1", "1 E + 2",
                          "1E",     "12%",
                          "1.2.3",  "0E99999",
                          "1E-50",  "1E-99999",
                          "1E39",   "1.8E38",
                          "1.7E38", "1000000000000000000000000000000000000000000000",
                          "1E-39",  "2.9E-39",
                          "3E-39"})
        printNumber(t);
    // The generator's raw numbers are the same everywhere; the library's
    // distributions are not, so none is used.
    std::mt19937_64 random(1984);
    const std::string alphabet = "0123456789.E-+ &HD";
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t r = random();
        printText(doubleOf(r & 0x7FEF'FFFF'FFFF'FFFFull));
        const double scaled = std::ldexp(static_cast<double>(r % 1'000'000'007), static_cast<int>(r >> 58) - 40);
        printText(r & 1 ? -scaled : scaled);
        std::string text;
        for (std::uint64_t s = random(); s > 0; s /= alphabet.size()) text += alphabet[s % alphabet.size()];
        printNumber(text.substr(0, 1 + r % 16));
    }
    return 0;
}
