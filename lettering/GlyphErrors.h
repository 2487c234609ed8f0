#pragma once

#include "base/ProgramError.h"
#include "editor/StatusRow.h"
#include "editor/StepRunner.h"

namespace ds {

// Runs `draw`, which draws glyph strokes with the cursor dot hidden. A bad
// command string leaves what it drew; `tidy` then puts the lettering state
// back, the dot is shown again at the cursor and the error trap takes over.
// Both on purpose: the trap's way back to the key loop shows no dot and
// restores no colour, so a hidden dot would later be drawn as a stray pixel
// and the eraser's colour would stay for the next letters.
template <class Draw, class Tidy>
void drawGlyphOrTrap(Editor& e, Draw&& draw, Tidy&& tidy) {
    try {
        draw();
    } catch (const ProgramError& err) {
        tidy();
        toggleCursorDot(e);
        trapError(e, err.number, toolStep(scan::AltT));
    }
}

}  // namespace ds
