/*
 * Moves the anchor to the cursor; boxTool and circleTool measure from it.
 */
#include "drawing/Tools.h"

namespace ds {

Resume anchorTool(Editor& e) {
    e.state.anchor = e.state.cursor;
    e.machine.beep();
    return Resume::CheckLettering;
}

}  // namespace ds
