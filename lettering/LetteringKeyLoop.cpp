#include "lettering/LetteringKeyLoop.h"

namespace ds {

// Placeholder until the lettering mode lands.
Resume letteringKeyLoop(Editor& e) {
    e.state.lettering.letteringActive = 0;
    return Resume::ShowCoordinates;
}

}  // namespace ds
