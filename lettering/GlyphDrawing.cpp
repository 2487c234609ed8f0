/*
 * Makes the record of a glyph and draws its passes from it, the first time or again. The record
 * holds copies of the command strings, so it can be replayed after another font is loaded. Strokes
 * take whatever letterColour holds at that moment, so a caller recolours a replay by setting it
 * first.
 */
#include "lettering/GlyphDrawing.h"

#include <algorithm>

#include "drawcmd/DrawCommand.h"
#include "lettering/LayoutRules.h"
#include "lettering/OrnamentMap.h"

namespace ds {

GlyphRecord glyphRecordFor(const Editor& e, int glyphIndex) {
    const auto& l = e.state.lettering;
    GlyphRecord g;
    g.glyphIndex = glyphIndex;
    g.rules = layoutFor(l.fontNumberText);
    g.advance = l.fontTable[glyphIndex].advance;
    g.commands = l.fontTable[glyphIndex].commands;
    if (g.rules.ornaments)
        if (auto ornament = ornamentFor(glyphIndex)) g.ornament = l.fontTable[*ornament].commands;
    // The second pass needs both colour 0 and a font that asks for it; the choice is kept in the
    // record because the cursor arithmetic depends on it later.
    g.secondPass = l.letterColour == 0 && g.rules.boldPass;
    g.passes.push_back({0, std::nullopt});
    if (g.secondPass) g.passes.push_back({1, std::nullopt});
    return g;
}

void drawGlyphPass(Editor& e, const std::string& commands) {
    auto& l = e.state.lettering;
    // Both strings refer to values held here, so it must live until the second has run.
    DrawCommandVariables variables;
    const std::string setColour = "C=" + variables.integer(l.letterColour);
    const std::string runGlyph = "X" + variables.fileText(commands);
    executeDrawCommands(e.display(), l.pen, setColour, variables);
    executeDrawCommands(e.display(), l.pen, runGlyph, variables);
}

void placePen(Editor& e, Point at) { e.display().lastPoint = at; }

namespace {

// The pen is placed once, before the ornament; the glyph goes on from where the ornament's
// commands leave it.
void drawPass(Editor& e, const GlyphRecord& g, Point origin, int dx) {
    placePen(e, {origin.x + dx, origin.y});
    if (!g.ornament.empty()) drawGlyphPass(e, g.ornament);
    drawGlyphPass(e, g.commands);
}

}  // namespace

void drawNewGlyph(Editor& e, GlyphRecord& g, Point origin) {
    for (std::size_t i = 0; i < g.passes.size(); ++i) {
        // Taken before drawing, since the glyph's own commands may change the pen.
        g.passes[i].pen = e.state.lettering.pen;
        try {
            drawPass(e, g, origin, g.passes[i].dx);
        } catch (...) {
            g.passes.resize(i + 1);  // what follows a failed pass was never drawn
            throw;
        }
    }
}

void redrawGlyph(Editor& e, const GlyphRecord& g, Point origin) {
    std::vector<GlyphPass> order = g.passes;
    if (g.rules.passMovesCursor) std::reverse(order.begin(), order.end());
    auto& pen = e.state.lettering.pen;
    for (const GlyphPass& pass : order) {
        // A record that was never drawn has no pens, and its passes then run with the current one.
        if (pass.pen) {
            pen.scale = pass.pen->scale;
            pen.angle = pass.pen->angle;
        }
        drawPass(e, g, origin, pass.dx);
    }
}

}  // namespace ds
