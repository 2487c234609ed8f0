#include "drawing/Tools.h"
#include "editor/StatusRow.h"

namespace ds {

Resume eraseTool(Editor& e) {
    e.machine.clearScreen();
    e.state.dotShownAt.reset();  // the page went, the dot with it
    e.state.cursor = Point{0, 0};
    toggleCursorDot(e);
    restoreStatusRow(e);
    return Resume::ShowCoordinates;
}

}  // namespace ds
