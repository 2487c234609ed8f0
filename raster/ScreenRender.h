#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "raster/DisplayState.h"

namespace ds {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The sixteen colours of the colour graphics adapter, by colour number.
extern const std::array<Rgb, 16> kAdapterPalette;

inline constexpr int kScreenPixels = kPageWidth * kPageHeight;

struct RenderOptions {
    // Blinking text is drawn in its visible phase when true, else dark.
    bool blinkVisible = true;
    // Draw the text cursor (an underline at the print position) when the
    // display state shows it. Only the TextScreen ever has one. It does not
    // blink, so a waiting program never needs a redraw, and a window and a
    // replay of the same keys show the same picture.
    bool textCursor = false;
};

// Draws what the display shows as colour numbers, one byte per pixel, row by
// row (640 x 200). Returns the colour number of the border around it.
int renderScreenIndices(const DisplayState& display, const RenderOptions& options,
                        std::span<std::uint8_t, kScreenPixels> out);

// The same as 8-bit RGB triples (640 x 200 x 3 bytes).
Rgb renderScreenRgb(const DisplayState& display, const RenderOptions& options,
                    std::span<std::uint8_t, kScreenPixels * 3> out);

}  // namespace ds
