#pragma once

#include <string>
#include <vector>

#include "editor/FontTable.h"
#include "raster/Canvas.h"

namespace ds {

// A picture of a font: every entry from "!" to the last ornament, then a
// sample line, typed in the layout of the font key with the program's own
// command executor on as many 640 x 200 pages as it takes, one below the
// other.
struct FontSheet {
    std::vector<Canvas> pages;
    int height = 0;  // rows in use, counted over all pages

    int width() const { return kPageWidth; }
    bool pixel(int x, int y) const { return pages[y / kPageHeight].pixel(x, y % kPageHeight); }
};

FontSheet renderFontSheet(const FontTable& table, const std::string& fontKey);

}  // namespace ds
