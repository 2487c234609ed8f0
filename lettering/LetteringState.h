/*
 * Holds the lettering mode's settings, reached through the editor's state.
 */
#pragma once

#include <string>

namespace ds {

struct LetteringState {
    int letteringActive = 0;
    int letterColour = 1;
    std::string fontNumberText;
};

}  // namespace ds
