/*
 * Waits for one key of the lettering mode and turns it into the next step. Characters with a place
 * in the font table are drawn, Backspace erases, and extended keys move the cursor, open a prompt
 * or show help. Each path ends in a LetteringNext, which names either a step of the mode or a
 * re-entry point of the main loop.
 */
#include "lettering/LetteringKeyLoop.h"

#include "base/ControlCode.h"
#include "editor/MainLoopTools.h"
#include "editor/StatusRow.h"
#include "help/HelpViewer.h"
#include "lettering/DrawTypedGlyph.h"
#include "lettering/EraseLastGlyph.h"

namespace ds {

namespace {

constexpr int kLetteringHelpPage = 9;

LetteringNext stay() { return LetteringNext::at(LetteringStep::LetteringKeyLoop); }

LetteringNext beepAndStay(Editor& e) {
    e.machine.beep();
    return stay();
}

LetteringNext extendedKey(Editor& e, std::uint8_t scanCode) {
    e.state.scanCode = scanCode;
    switch (scanCode) {
        // Moves and the step size use the main loop's own tools and continue there;
        // letteringActive is not cleared here, unlike in leaveLettering.
        case scan::Up: return LetteringNext::mainLoop(moveTool(e, Move::Up));
        case scan::Left: return LetteringNext::mainLoop(moveTool(e, Move::Left));
        case scan::Right: return LetteringNext::mainLoop(moveTool(e, Move::Right));
        case scan::Down: return LetteringNext::mainLoop(moveTool(e, Move::Down));
        case scan::F7: return LetteringNext::mainLoop(stepSizeTool(e));
        case scan::AltF: return LetteringNext::at(LetteringStep::SelectFont);
        case scan::AltL: return LetteringNext::at(LetteringStep::LetterColourQuestion);
        case scan::AltH: helpViewer(e, kLetteringHelpPage); return LetteringNext::at(LetteringStep::LetteringResume);
        default:
            // The diagonal keys and every other extended key do nothing here.
            return LetteringNext::at(LetteringStep::LetteringResume);
    }
}

}  // namespace

LetteringNext letteringKey(Editor& e) {
    const KeyString k = waitForKey(e);
    if (k.isExtended()) return extendedKey(e, k.scanCode());
    const char c = k[0];
    if (c == control::Esc) return LetteringNext::at(LetteringStep::LeaveLettering);
    if (c == control::Enter || c == control::Tab) return beepAndStay(e);
    // Must come before the range test below, which would answer Backspace with a beep.
    if (c == control::Backspace) return eraseLastGlyph(e);
    // Through the unsigned type, as a plain char may be signed: code 130 would read as -126 and be
    // refused as a control character.
    const int code = static_cast<std::uint8_t>(c);
    if (code < kFirstGlyphCode) return beepAndStay(e);
    // Codes above the table (typed on the numeric pad) have no glyph.
    if (code > kLastGlyphCode) return beepAndStay(e);
    return drawTypedGlyph(e, code);
}

}  // namespace ds
