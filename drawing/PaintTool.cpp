#include "drawing/Tools.h"
#include "editor/StatusRow.h"
#include "raster/Raster.h"

namespace ds {

Resume paintTool(Editor& e) {
    const Point start = e.state.anchor;
    const auto paint = colourQuestion(e, "PAINT COLOR? ", ColourForm::OneCharacter);
    const auto border = paint ? colourQuestion(e, "BORDER COLOR?", ColourForm::OneCharacter) : std::nullopt;
    if (border) {
        // Hidden, so that the dot is neither a wall nor a gap for the fill.
        toggleCursorDot(e);
        floodFill(e.display(), start.x, start.y, *paint, *border);
    }
    blankRightZone(e);
    if (border) toggleCursorDot(e);
    e.machine.beep();
    return Resume::ShowCoordinates;
}

}  // namespace ds
