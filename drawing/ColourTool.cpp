#include "drawing/ColourCycle.h"
#include "drawing/Tools.h"

namespace ds {

Resume colourTool(Editor& e) {
    e.machine.beep();
    e.state.foregroundColour = nextForegroundColour(e.state.foregroundColour);
    // The register colours every lit pixel, the legend's bar included.
    e.machine.writeColourSelect(e.state.foregroundColour);
    e.machine.beep();
    return Resume::ShowCoordinates;
}

}  // namespace ds
