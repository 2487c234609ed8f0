#pragma once

#include "base/BasicError.h"
#include "editor/StatusRow.h"
#include "editor/StepRunner.h"

namespace ds {

// Runs `draw`, which draws glyph strokes with the cursor dot hidden. A bad
// command string leaves what it drew; `tidy` then puts the lettering state
// back, the dot is shown again at the cursor and the error trap takes over.
template <class Draw, class Tidy>
void drawGlyphOrTrap(Editor& e, Draw&& draw, Tidy&& tidy) {
    try {
        draw();
    } catch (const BasicError& err) {
        tidy();
        toggleCursorDot(e);
        trapError(e, err.number, toolStep(scan::AltT));
    }
}

}  // namespace ds
