#pragma once

#include <optional>
#include <string>

#include "drawcmd/DrawCommandState.h"
#include "editor/FontTable.h"
#include "editor/GlyphRecord.h"

namespace ds {

struct LetteringState {
    // LetteringActive: the lettering mode is on, and the main loop goes back
    // into its key loop after each tool.
    bool letteringActive = false;
    int letterColour = 0;
    std::string fontNumberText;

    FontTable fontTable;
    // The font prompt: the key typed since the prompt was shown (tells Enter
    // whether to load), and how many keys and text cells were echoed.
    std::string fontPromptEntry;
    int fontKeyCount = 0;
    int fontEchoCells = 0;

    // Table index of the printable character typed last.
    int glyphIndex = 0;
    // What the last glyph drawing did, so that Backspace retraces it.
    std::optional<GlyphRecord> lastGlyph;

    // Colour, scale and angle of the drawing-command pen, kept for the run.
    DrawCommandState pen;
};

}  // namespace ds
