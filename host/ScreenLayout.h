#pragma once

namespace ds {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where the 640 x 200 screen goes in an output of the given pixel size, at the
// 4:3 shape of the old monitor (pixels 5 wide to 12 high). With integer
// scaling every screen pixel becomes the same whole number of output pixels
// across and down, as near that shape as whole numbers allow; the rest of the
// output shows the border colour.
ScreenRect layoutScreen(int outWidth, int outHeight, bool integerScaling);

}  // namespace ds
