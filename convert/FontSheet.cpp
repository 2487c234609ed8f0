#include "convert/FontSheet.h"

#include <algorithm>
#include <memory>

#include "convert/ConvertError.h"
#include "display/BasicError.h"
#include "display/BlockReader.h"
#include "display/DisplayState.h"
#include "display/DrawCommand.h"
#include "display/ItemReader.h"

namespace ds {
namespace {

constexpr int kMargin = 4;
constexpr int kGap = 3;
// Glyphs are drawn alone around the middle of a scratch page and cut out.
constexpr Point kScratchOrigin{320, 100};

struct DrawnGlyph {
    std::vector<Point> lit;  // relative to the pen's start
};

// Scale and angle carry on from glyph to glyph, as they do when the table
// is typed in order; the colour is lit for every glyph.
DrawnGlyph drawGlyph(DisplayState& scratch, DrawCommandState& pen, const std::string& commands) {
    scratch.canvas.clearAll();
    scratch.lastPoint = kScratchOrigin;
    pen.colour = 1;
    try {
        executeDrawCommands(scratch, pen, commands);
    } catch (const BasicError&) {
        // A bad command stops the glyph where the program would stop it.
    }
    DrawnGlyph g;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (scratch.canvas.pixel(x, y)) g.lit.push_back({x - kScratchOrigin.x, y - kScratchOrigin.y});
    return g;
}

}  // namespace

FontGlyphs fontGlyphsOfFile(std::span<const std::uint8_t> file) {
    MemorySource source(file.data(), file.size());
    ItemReader items(source);
    FontGlyphs glyphs;
    int item = 1;
    try {
        for (FontGlyph& g : glyphs) {
            g.advance = items.readInteger();
            ++item;
            g.commands = items.readString();
            ++item;
        }
    } catch (const BasicError& e) {
        if (e.number == kInputPastEnd)
            throw ConvertError("not a font file: it ends after " + std::to_string(item - 1) +
                               " of the 202 items of a font");
        throw ConvertError("not a font file: item " + std::to_string(item) +
                           " should be a number from -32768 to 32767");
    }
    return glyphs;
}

OneBitImage fontSheet(const FontGlyphs& glyphs) {
    auto scratch = std::make_unique<DisplayState>();
    scratch->mode = ScreenMode::Graphics;
    DrawCommandState pen;
    std::vector<DrawnGlyph> drawn;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (const FontGlyph& g : glyphs) {
        drawn.push_back(drawGlyph(*scratch, pen, g.commands));
        for (Point p : drawn.back().lit) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    const int cellWidth = right - left + 1 + kGap, cellHeight = bottom - top + 1 + kGap;
    const int perRow = std::max(1, (kPageWidth - 2 * kMargin + kGap) / cellWidth);
    const int rows = (kFontSheetEntries + perRow - 1) / perRow;
    OneBitImage sheet(kPageWidth, 2 * kMargin + rows * cellHeight - kGap);
    for (int i = 0; i < kFontSheetEntries; ++i) {
        const int originX = kMargin + (i % perRow) * cellWidth - left;
        const int originY = kMargin + (i / perRow) * cellHeight - top;
        for (Point p : drawn[i].lit) {
            const int x = originX + p.x, y = originY + p.y;
            if (x >= 0 && x < sheet.width && y >= 0 && y < sheet.height) sheet.set(x, y, true);
        }
    }
    return sheet;
}

}  // namespace ds
