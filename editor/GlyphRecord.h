#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawcmd/DrawCommandState.h"
#include "editor/GlyphLayout.h"

namespace ds {

// One pass of a glyph: drawn from `dx` pixels right of the glyph's origin,
// with the pen's scale and angle as they stood when it began.
struct GlyphPass {
    int dx = 0;
    std::optional<DrawCommandState> pen;  // none: the pen as it stands
};

// A glyph as it was drawn: enough for Backspace to draw the same strokes
// again at the same places, whatever font, key or colour is chosen since.
struct GlyphRecord {
    int glyphIndex = 0;
    LayoutRules rules;
    int advance = 0;
    std::string commands;
    std::string ornament;  // font 7: drawn before each pass; empty for none
    bool secondPass = false;
    std::vector<GlyphPass> passes;
};

}  // namespace ds
