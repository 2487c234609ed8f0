// Drawing-command strings from font files, run with the program's own
// references beside them: only the interpreter's errors may come out, and
// the pen's scale and angle stay in their ranges.
#include <cstdint>
#include <string_view>

#include "fuzz/harness/DrawCommandFuzz.h"
#include "raster/DisplayState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ds::DisplayState display;
    display.canvas.clearAll();
    ds::fuzzDrawCommands(std::string_view(reinterpret_cast<const char*>(data), size), display);
    return 0;
}
