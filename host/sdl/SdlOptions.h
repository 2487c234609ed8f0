#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/VisibleBell.h"

namespace ds {

// How the window is drawn: by an SDL renderer, by the processor into the
// window's own surface, or the renderer where a graphics processor draws
// for it and the surface elsewhere.
enum class VideoPath { Auto, Gpu, Cpu };

std::optional<VideoPath> videoPathNamed(std::string_view name);

struct SdlOptions {
    std::string drive = ".";
    bool integerScaling = false;
    bool fullscreen = false;
    int windowWidth = 0;  // 0: chosen from the desktop's size
    int windowHeight = 0;
    BellMode bell = BellMode::Auto;
    bool dumpOriginal = false;  // Print Screen keeps the 640 x 200 original too
    VideoPath video = VideoPath::Auto;
};

// The desktop cannot show the window at all.
struct SdlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace ds
