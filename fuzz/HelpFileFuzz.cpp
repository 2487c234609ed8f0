// Help pages of any content, shown as the help viewer shows page 1: the
// items laid out as title, second line, body and footer on the text screen,
// or the reading refused with one of the item reader's errors. After Esc the
// graphics page is back exactly as it was. (The viewer's paging and its
// messages for a bad page run in the Program target.)
#include <cstdint>
#include <string_view>

#include "FuzzEditor.h"
#include "RasterGuard.h"
#include "help/HelpViewer.h"

using namespace ds;
using namespace ds::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEditor editor(FuzzEditor::Start::Screen, false);
    static const Canvas drawing = [] {
        editor.reset();
        return editor.machine.canvas();
    }();
    editor.reset({ch(27)});
    editor.drive.write("DSM-1.HLP", std::string_view(reinterpret_cast<const char*>(data), size));
    Editor& e = editor.editor;
    try {
        helpViewer(e, 1);
    } catch (const ProgramError& err) {
        require(err.number == kInputPastEnd || err.number == kOverflow,
                "the page raised an error the item reader cannot");
        return 0;
    }
    require(editor.host.keysLeft() == 0, "the viewer left before Esc");
    require(e.machine.onGraphics(), "the viewer did not go back to the graphics screen");
    require(e.machine.canvas().bytes == drawing.bytes, "the drawing did not come back as it was");
    return 0;
}
