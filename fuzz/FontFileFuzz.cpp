// Font files of any content, loaded as the lettering mode loads DSMF-1.FNT:
// the 202 items (an advance and a command string for each entry) fill the
// FontTable, or the load is refused with one of the item reader's errors.
// Each item takes a byte at least, so the load ends; no string is longer
// than an item may be. (Typing the table is the lettering mode's part, in
// the Program target; the commands themselves are the DrawCommand target's.)
#include <cstdint>
#include <string_view>

#include "FuzzEditor.h"
#include "RasterGuard.h"
#include "disk/ItemReader.h"
#include "lettering/LoadFontFile.h"

using namespace ds;
using namespace ds::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEditor editor(FuzzEditor::Start::Screen, false);
    editor.reset();
    editor.drive.write("DSMF-1.FNT", std::string_view(reinterpret_cast<const char*>(data), size));
    Editor& e = editor.editor;
    e.state.lettering.fontNumberText = "1";
    try {
        const LetteringNext next = loadFontFile(e);
        require(next.step == LetteringStep::LetterColourQuestion, "a load without an error went back");
    } catch (const ProgramError& err) {
        require(err.number == kInputPastEnd || err.number == kOverflow,
                "the load raised an error the item reader cannot");
        return 0;
    }
    require(2 * kFontEntries <= static_cast<int>(size) + 1, "more items than the file has bytes");
    for (const FontEntry& entry : e.state.lettering.fontTable)
        require(entry.commands.size() <= kMaxItemLength, "a command string longer than an item");
    return 0;
}
