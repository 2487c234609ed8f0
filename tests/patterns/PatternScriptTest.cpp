#include <gtest/gtest.h>

#include "display/FileTestDrive.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

// The whole program from its entry: a 16 x 16 capture of the inverted page
// saved, another captured, the first loaded back and stamped.
TEST(PatternScript, SavedPatternComesBackAndStamps) {
    TempDrive drive;
    ScriptRun run(afterStartup("Ctrl-F10 Alt-S Right*15 Down*15 Alt-F Ctrl-F4 \"BOX/\"\n"
                               "Alt-S Right*3 Alt-F Ctrl-F3 \"BOX/\" Alt-P\n"),
                  drive.dir());
    EXPECT_FALSE(run.run());

    Bytes expected(8064, 0);
    expected[0] = expected[2] = 0x10;
    std::fill(expected.begin() + 4, expected.begin() + 36, 0xFF);
    EXPECT_EQ(drive.read("BOX.PTN"), expected);

    const auto& p = run.state().patterns.patternImage;
    for (int i = 0; i < kPatternWords; ++i)
        ASSERT_EQ(p[i], expected[2 * i] | expected[2 * i + 1] << 8) << i;

    // Alt-P at (18, 15) turned the lit 16 x 16 square there black; the
    // dot stands on its corner.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            const bool inSquare = x >= 18 && x < 34 && y >= 15 && y < 31;
            const bool dot = x == 18 && y == 15;
            ASSERT_EQ(run.canvas().pixel(x, y), inSquare == dot) << x << "," << y;
        }
}

}  // namespace
}  // namespace ds::testing
