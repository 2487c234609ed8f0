#pragma once

#include <string>

#include "display/Point.h"

namespace ds {

enum class WritingDirection { Right, Down, Up };

// How glyphs are laid out for a font key (the text typed at the font prompt).
struct LayoutRules {
    WritingDirection direction = WritingDirection::Right;
    // With LetterColour 0 each glyph is drawn again one pixel to the right.
    bool boldPass = true;
    // Key "1": the cursor keeps the extra pixel of that second pass.
    bool passMovesCursor = false;
    // Key "7": ornaments before certain capitals.
    bool ornaments = false;
};

LayoutRules layoutFor(const std::string& fontKey);

// Where the cursor goes after a glyph drawn from `origin`. A coordinate that
// leaves the page, in either direction, comes back at the opposite edge.
Point cursorAfterGlyph(Point origin, const LayoutRules& rules, int advance, bool secondPass);

// Backspace: the origin of the glyph that ends at `cursor`. When it lies off
// the page, onPage is false and `at` is the cursor clamped to the edge.
struct GlyphOrigin {
    Point at;
    bool onPage = true;
};
GlyphOrigin glyphOriginBefore(Point cursor, const LayoutRules& rules, int advance,
                              bool secondPass);

}  // namespace ds
