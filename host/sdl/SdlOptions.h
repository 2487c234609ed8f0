#pragma once

#include <stdexcept>
#include <string>

#include "host/VisibleBell.h"

namespace ds {

struct SdlOptions {
    std::string drive = ".";
    bool integerScaling = false;
    bool fullscreen = false;
    int windowWidth = 0;  // 0: chosen from the desktop's size
    int windowHeight = 0;
    BellMode bell = BellMode::Auto;
    bool dumpOriginal = false;  // Print Screen keeps the 640 x 200 original too
};

// The desktop cannot show the window at all.
struct SdlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace ds
