#pragma once

#include <string>

#include "editor/Editor.h"
#include "editor/GlyphRecord.h"

namespace ds {

// A record of the glyph at `glyphIndex` as the current font, font key and
// LetterColour would draw it, with the pen of each pass still open.
GlyphRecord glyphRecordFor(const Editor& e, int glyphIndex);

// Runs `commands` from LastPoint in LetterColour, through the program's own
// "C=" and "X" strings with references to LetterColour and to the text.
void drawGlyphPass(Editor& e, const std::string& commands);

// Moves the pen to `at` without changing the picture (the cursor dot
// stamped twice there would do the same, but cannot stand off the page).
void placePen(Editor& e, Point at);

// Draws the passes of a new glyph from `origin`: the glyph (after its
// ornament), then, for the second pass, the same one pixel to the right.
// Each pass records the pen it starts with.
void drawNewGlyph(Editor& e, GlyphRecord& glyph, Point origin);

// Draws the recorded passes again from `origin`, each with the pen it had;
// for key "1" the right-hand pass comes first.
void redrawGlyph(Editor& e, const GlyphRecord& glyph, Point origin);

}  // namespace ds
