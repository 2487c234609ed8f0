#pragma once

#include <string>

#include "base/Point.h"
#include "editor/GlyphLayout.h"

namespace ds {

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
GlyphOrigin glyphOriginBefore(Point cursor, const LayoutRules& rules, int advance, bool secondPass);

}  // namespace ds
