/*
 * Turns the scan code of an extended key into the function that carries out its command. The table
 * pairs codes with plain function pointers, a linear search reads it, and the main loop calls the
 * result with the editor and goes on at the Resume it returns. A code absent from the table gives
 * a null pointer, so the caller must test the result before calling it.
 */
#include "program/Dispatch.h"

#include <array>

#include "drawing/PrintPreparation.h"
#include "drawing/Tools.h"
#include "editor/MainLoopTools.h"
#include "help/HelpTool.h"
#include "lettering/LetteringMode.h"
#include "patterns/PatternTools.h"
#include "pictures/PictureFiles.h"

namespace ds {

namespace {

// Fixes the direction at compile time, because a Tool receives nothing but the editor and a plain
// function pointer cannot carry a Move.
template <Move M>
Resume move(Editor& e) {
    return moveTool(e, M);
}

struct Binding {
    std::uint8_t scanCode;
    Tool tool;
};

constexpr std::array kBindings{
    Binding{scan::F1, cursorDotToggleTool},
    Binding{scan::F2, savePictureTool},
    Binding{scan::F3, circleTool},
    Binding{scan::F4, boxTool},
    Binding{scan::F5, paintTool},
    Binding{scan::F6, exitQuestionTool},
    Binding{scan::F7, stepSizeTool},
    Binding{scan::F8, beepOnlyTool},
    Binding{scan::F9, anchorTool},
    Binding{scan::F10, lineTool},
    Binding{scan::Up, move<Move::Up>},
    Binding{scan::Left, move<Move::Left>},
    Binding{scan::Right, move<Move::Right>},
    Binding{scan::Down, move<Move::Down>},
    Binding{scan::Home, move<Move::UpLeft>},
    Binding{scan::PgUp, move<Move::UpRight>},
    Binding{scan::End, move<Move::DownLeft>},
    Binding{scan::PgDn, move<Move::DownRight>},
    Binding{scan::CtrlF1, loadPictureTool},
    Binding{scan::CtrlF2, printPreparationTool},
    Binding{scan::CtrlF3, loadPatternTool},
    Binding{scan::CtrlF4, savePatternTool},
    Binding{scan::CtrlF5, beepOnlyTool},
    Binding{scan::CtrlF7, blockStartTool},
    Binding{scan::CtrlF8, blockSetTool},
    Binding{scan::CtrlF9, invertBlockTool},
    Binding{scan::CtrlF10, invertDrawingAreaTool},
    Binding{scan::AltE, eraseTool},
    Binding{scan::AltT, letteringTool},
    Binding{scan::AltI, andStampTool},
    Binding{scan::AltO, orStampTool},
    Binding{scan::AltP, xorStampTool},
    Binding{scan::AltS, startPatternTool},
    Binding{scan::AltF, capturePatternTool},
    Binding{scan::AltG, dotByDotTool},
    Binding{scan::AltH, helpTool},
    Binding{scan::AltC, colourTool},
};

}  // namespace

Tool findTool(std::uint8_t code) {
    // The first match wins: a code entered twice would reach its upper row only.
    for (const Binding& b : kBindings)
        if (b.scanCode == code) return b.tool;
    return nullptr;
}

}  // namespace ds
