/*
 * Draws a line from the anchor to the cursor, or nothing after Esc. The dot is off meanwhile,
 * because a line drawn over it would make the second XOR leave a wrong pixel.
 */
#include "drawing/Tools.h"
#include "editor/StatusRow.h"
#include "raster/Raster.h"

namespace ds {

Resume lineTool(Editor& e) {
    const Point from = e.state.anchor;
    const Point to = e.state.cursor;
    toggleCursorDot(e);
    if (const auto colour = colourQuestion(e, "LINE COLOR?  ", ColourForm::OneCharacter))
        drawLine(e.display(), from.x, from.y, to.x, to.y, *colour);
    blankRightZone(e);
    toggleCursorDot(e);
    e.machine.beep();
    return Resume::ShowCoordinates;
}

}  // namespace ds
