#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fuzz/harness/LetteringFuzz.h"
#include "support/FileTestDrive.h"

namespace ds {
namespace {

// Random, often damaged fonts typed with random keys: every run ends, and
// nothing reaches the hidden bytes of the page.
TEST(LetteringFuzz, RandomFontsAndKeysEndAndStayOnThePage) {
    testing::TempDrive drive;
    std::mt19937 rng(77);
    auto pick = [&](const std::string& from) { return from[rng() % from.size()]; };
    const std::string moves = "UDLRFGHEUDLRSAC";
    const std::string commands = "UDLRFGHEMBNCSAXudlr+-,;  0123456789=\"\r\x1a";
    const std::string advances[] = {"8", "-8", "0", "639", "-640", "32767", "-32768", "99999", "x", ""};
    int drew = 0;
    for (int run = 0; run < 300; ++run) {
        // Most fonts are whole and draw, with moves of any size, scale and
        // angle changes; a quarter carry damage of every kind.
        const bool damaged = rng() % 4 == 0;
        std::string font;
        const int entries = damaged ? static_cast<int>(rng() % 104) : 101;
        for (int i = 0; i < entries; ++i) {
            font +=
                (damaged ? advances[rng() % std::size(advances)] : std::to_string(static_cast<int>(rng() % 81) - 20)) +
                ",";
            font += '"';
            for (int n = static_cast<int>(rng() % 8); n > 0; --n) {
                if (damaged) {
                    font += pick(commands);
                    continue;
                }
                font += pick(moves);
                font += std::to_string(rng() % (rng() % 8 == 0 ? 2000 : 12));
            }
            font += "\"\r\n";
        }
        std::string input = {static_cast<char>(rng()), static_cast<char>(font.size() & 0xFF),
                             static_cast<char>(font.size() >> 8), static_cast<char>(rng())};
        input += font;
        for (int n = static_cast<int>(rng() % 60); n > 0; --n) {
            const unsigned r = static_cast<unsigned>(rng() % 10);
            input += r < 6   ? static_cast<char>(33 + rng() % 100)
                     : r < 8 ? static_cast<char>(0xF0 + rng() % 16)
                             : static_cast<char>(rng());
        }
        const Canvas page = fuzzLettering(input, drive.dir());
        int lit = 0;
        for (int i = 0; i < 7680; ++i) lit += page.bytes[i] != 0;
        drew += lit > 3;
        for (int i = 8000; i < 8192; ++i) ASSERT_EQ(page.bytes[i], 0) << "run " << run;
        for (int i = 16192; i < kCanvasBytes; ++i) ASSERT_EQ(page.bytes[i], 0) << "run " << run;
    }
    EXPECT_GT(drew, 50);  // the runs did reach the typing
}

}  // namespace
}  // namespace ds
