/*
 * Draws a box with the anchor and the cursor as opposite corners, once a colour has been chosen;
 * without one, nothing is drawn.
 */
#include "drawing/Tools.h"
#include "editor/StatusRow.h"
#include "raster/Raster.h"

namespace ds {

Resume boxTool(Editor& e) {
    const Point corner = e.state.anchor;
    const Point opposite = e.state.cursor;
    // The dot stays visible while the question is asked.
    const auto colour = colourQuestion(e, "BOX COLOR?   ", ColourForm::OneCharacter);
    if (colour) {
        // The two toggles must stay paired around the drawing, or the dot's state is left
        // reversed.
        toggleCursorDot(e);
        drawBox(e.display(), corner.x, corner.y, opposite.x, opposite.y, *colour);
        blankRightZone(e);
        toggleCursorDot(e);
    }
    e.machine.beep();
    return Resume::ShowCoordinates;
}

}  // namespace ds
