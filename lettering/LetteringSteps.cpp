/*
 * Holds the short steps around the key loop. The colour question leads to the start step, which
 * redraws the status row and passes to resume; resume sets letteringActive before keys are read,
 * and leaving clears it and returns to the main loop.
 */
#include "lettering/LetteringSteps.h"

#include "editor/StatusRow.h"

namespace ds {

LetteringNext letteringStart(Editor& e) {
    clearStatusRow(e);
    showCoordinates(e);
    e.machine.beep();
    showLetteringStatus(e);
    return LetteringNext::at(LetteringStep::LetteringResume);
}

LetteringNext letteringResume(Editor& e) {
    e.state.lettering.letteringActive = true;
    return LetteringNext::at(LetteringStep::LetteringKeyLoop);
}

LetteringNext leaveLettering(Editor& e) {
    e.machine.beep();
    restoreStatusRow(e);
    e.state.lettering.letteringActive = false;
    return LetteringNext::mainLoop(Resume::ShowCoordinates);
}

LetteringNext letterColourQuestion(Editor& e) {
    e.state.lettering.letterColour = *colourQuestion(e, "LETTER COLOR?", ColourForm::Polling);
    return LetteringNext::at(LetteringStep::LetteringStart);
}

}  // namespace ds
