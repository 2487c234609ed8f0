#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "raster/DisplayState.h"

namespace ds {

// Writes 8-bit RGB rows as a PNG whose pHYs chunk gives the shape of the old
// monitor's pixels (5 wide to 12 high). Returns false when the file cannot be
// written; no partial file is left behind.
bool writeRgbPng(const std::string& path, std::span<const std::uint8_t> rgb, int width,
                 int height, const std::string& comment = {});

// What the display shows, as a 640 x 200 PNG; the border colour is noted in
// a text chunk ("Border").
bool writeScreenPng(const std::string& path, const DisplayState& display);

}  // namespace ds
