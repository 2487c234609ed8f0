/*
 * Decides whether the page fits the desktop and whether anyone can see the window. Sizes that are
 * absent or not positive count as unknown, and unknown room never refuses the screen.
 */
#include "host/DesktopRoom.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "raster/Canvas.h"

namespace ds {

namespace {

bool known(const std::optional<AreaSize>& a) { return a && a->width > 0 && a->height > 0; }

// Multiplies in 64 bits before dividing, which avoids overflow and keeps the fraction until the
// end.
int scaled(int units, int pixels, int unitsOfWhole) {
    return static_cast<int>(std::int64_t{units} * pixels / unitsOfWhole);
}

}  // namespace

std::optional<AreaSize> usablePixels(const DesktopReport& r) {
    if (!known(r.usableBounds)) return std::nullopt;
    if (!known(r.modePixels) || !known(r.bounds)) return r.usableBounds;
    // With a mode 2560 pixels wide over bounds of 1280 units, a usable width of 1200 units becomes
    // 2400 pixels.
    return AreaSize{scaled(r.usableBounds->width, r.modePixels->width, r.bounds->width),
                    scaled(r.usableBounds->height, r.modePixels->height, r.bounds->height)};
}

bool desktopShowsScreen(const DesktopReport& r, bool fullscreen) {
    std::optional<AreaSize> room = fullscreen && known(r.modePixels) ? r.modePixels : usablePixels(r);
    // The whole mode stands in when the usable area is unknown; it may be unknown itself, hence
    // the next check.
    if (!room) room = r.modePixels;
    if (!known(room)) return true;
    return room->width >= kPageWidth && room->height >= kPageHeight;
}

bool windowIsVisible(std::string_view driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return true;
    if (!requested) return false;
    std::string asked(requested);
    for (char& c : asked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return asked == driver;
}

}  // namespace ds
