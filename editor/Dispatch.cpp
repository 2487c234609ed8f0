#include "editor/Dispatch.h"

#include <array>

#include "editor/MainLoopTools.h"
#include "editor/PrintPreparation.h"
#include "files/HelpTool.h"
#include "files/PictureFiles.h"
#include "lettering/LetteringMode.h"
#include "patterns/PatternTools.h"
#include "tools/Tools.h"

namespace ds {

namespace {

template <Move M>
Resume move(Editor& e) {
    return moveTool(e, M);
}

// A null tool is a key whose tool is not built: it does nothing.
constexpr std::array kFirstTable{
    Binding{0x3B, cursorDotToggleTool},   // F1
    Binding{0x3C, savePictureTool},       // F2 save the picture
    Binding{0x3D, circleTool},            // F3 circle, arc, ellipse
    Binding{0x3E, boxTool},               // F4 box
    Binding{0x3F, paintTool},             // F5 flood fill
    Binding{0x40, exitQuestion},          // F6
    Binding{0x41, stepSizeDialog},        // F7
    Binding{0x42, beepOnlyTool},          // F8
    Binding{0x43, anchorTool},            // F9 anchor point
    Binding{0x44, lineTool},              // F10 line
    Binding{0x48, move<Move::Up>},
    Binding{0x4B, move<Move::Left>},
    Binding{0x4D, move<Move::Right>},
    Binding{0x50, move<Move::Down>},
    Binding{0x47, move<Move::UpLeft>},    // Home
    Binding{0x49, move<Move::UpRight>},   // PgUp
    Binding{0x4F, move<Move::DownLeft>},  // End
    Binding{0x51, move<Move::DownRight>}, // PgDn
    Binding{0x5E, loadPictureTool},       // Ctrl-F1 load a picture
    Binding{0x5F, printPreparation},      // Ctrl-F2 print preparation
    Binding{0x60, loadPatternTool},       // Ctrl-F3 load a pattern file
    Binding{0x61, savePatternTool},       // Ctrl-F4 save a pattern file
    Binding{0x62, beepOnlyTool},          // Ctrl-F5
    Binding{0x64, blockStartTool},        // Ctrl-F7 block start
    Binding{0x65, blockSetTool},          // Ctrl-F8 block end
    Binding{0x66, invertBlockTool},       // Ctrl-F9 invert the block
    Binding{0x67, invertDrawingAreaTool}, // Ctrl-F10 invert the drawing area
};

constexpr std::array kSecondTable{
    Binding{0x12, eraseTool},  // Alt-E erase the page
    Binding{0x14, letteringTool},  // Alt-T lettering
    Binding{0x17, andStampTool},        // Alt-I AND stamp
    Binding{0x18, orStampTool},         // Alt-O OR stamp
    Binding{0x19, xorStampTool},        // Alt-P XOR stamp
    Binding{0x1F, startPatternTool},    // Alt-S pattern start
    Binding{0x21, capturePatternTool},  // Alt-F capture the pattern
    Binding{0x22, dotByDotMode},  // Alt-G dot-by-dot mode
    Binding{0x23, helpTool},  // Alt-H help
    Binding{0x2E, colourTool},  // Alt-C next colour
};

template <class Table>
const Binding* find(const Table& table, std::uint8_t code) {
    for (const Binding& b : table)
        if (b.scanCode == code) return &b;
    return nullptr;
}

}  // namespace

Tool findTool(std::uint8_t code) {
    if (const Binding* b = find(kFirstTable, code)) return b->tool;
    if (const Binding* b = find(kSecondTable, code)) return b->tool;
    return nullptr;
}

}  // namespace ds
