/*
 * Keeps the drawing aside while the text screen is in use and brings it back afterwards. Stashing
 * copies before it changes the mode; restoring changes the mode first, since that clears the page
 * the drawing is then put on.
 */
#include "help/ScreenStash.h"

#include <algorithm>

namespace ds {

void stashDrawing(Editor& e) {
    auto& help = e.state.help;
    auto& d = e.display();
    auto* stash = help.screenStash.data();
    const auto* page = d.canvas.bytes.data();
    std::copy_n(page, kDisplayedBankBytes, stash);
    // The second bank starts at kBankSize on the page but directly after the first in the stash,
    // which holds no gaps.
    std::copy_n(page + kBankSize, kDisplayedBankBytes, stash + kDisplayedBankBytes);
    help.stashedChars = d.graphicsChars;
    help.drawingStashed = true;
    e.machine.setScreenMode(ScreenMode::Text);
    e.machine.setTextWidth(80);
}

void restoreDrawing(Editor& e) {
    auto& help = e.state.help;
    auto& d = e.display();
    e.machine.setScreenMode(ScreenMode::Graphics);
    d.canvas = stashedCanvas(e);
    d.graphicsChars = help.stashedChars;
    help.drawingStashed = false;
    d.touch();
}

Canvas stashedCanvas(const Editor& e) {
    Canvas c;
    const auto* stash = e.state.help.screenStash.data();
    std::copy_n(stash, kDisplayedBankBytes, c.bytes.data());
    std::copy_n(stash + kDisplayedBankBytes, kDisplayedBankBytes, c.bytes.data() + kBankSize);
    return c;
}

}  // namespace ds
