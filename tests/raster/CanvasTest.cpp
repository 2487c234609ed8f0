/*
 * Checks how pixel coordinates map to a byte and a bit, and that clearing leaves undisplayed bytes
 * alone.
 */
#include <gtest/gtest.h>

#include "raster/Canvas.h"

namespace ds {
namespace {

TEST(Canvas, PixelAddressesFollowTheInterleavedBanks) {
    struct Case {
        int x, y, offset;
        std::uint8_t mask;
    };
    for (Case c : {Case{0, 0, 0, 0x80}, Case{639, 0, 79, 0x01}, Case{0, 1, 8192, 0x80}, Case{639, 199, 16191, 0x01},
                   Case{9, 2, 81, 0x40}}) {
        EXPECT_EQ(Canvas::byteOffset(c.x, c.y), c.offset) << c.x << "," << c.y;
        EXPECT_EQ(Canvas::bitMask(c.x), c.mask) << c.x;
    }
}

TEST(Canvas, ClearDisplayedKeepsHiddenBytes) {
    Canvas c;
    c.bytes.fill(0xAA);
    c.clearDisplayed();
    for (int i = 0; i < kCanvasBytes; ++i) {
        // The 100 even rows of 80 bytes end at 8000; the odd rows start at 8192 and end at 16192.
        bool hidden = (i >= 8000 && i < 8192) || i >= 16192;
        ASSERT_EQ(c.bytes[i], hidden ? 0xAA : 0) << i;
    }
}

}  // namespace
}  // namespace ds
