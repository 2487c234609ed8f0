#pragma once

#include <optional>
#include <string_view>

namespace ds {

struct AreaSize {
    int width = 0, height = 0;
};

// What the desktop says about the display the window is on; a value the
// desktop could not tell is left empty.
struct DesktopReport {
    std::optional<AreaSize> modePixels;    // the display's mode, in pixels
    std::optional<AreaSize> bounds;        // the whole display, in screen units
    std::optional<AreaSize> usableBounds;  // without panels and docks, in screen units
};

// Screen units are larger than pixels on a high-density display: the usable
// area in pixels, or nothing when the report does not tell.
std::optional<AreaSize> usablePixels(const DesktopReport& report);

// The adapter check of the desktop: whether the 640 x 200 screen can be shown
// pixel for pixel in the room a window has (the whole display when the
// window starts fullscreen). Where the desktop tells nothing, the window that
// is already open counts as room enough.
bool desktopShowsScreen(const DesktopReport& report, bool fullscreen);

// With no display to connect to, the video library falls back on drivers
// that draw into memory: a window there is open but nobody can see it, so
// the program would wait unseen for keys that never come. Such a driver
// counts only when the user asked for it by name (`requested`, the
// driver's environment variable; null when unset).
bool windowIsVisible(std::string_view driver, const char* requested);

}  // namespace ds
