// Help pages of any content: page 1 at start-up, then Alt-H with paging
// through pages 1 and 2 (both the input) and back to the drawing.
#include <cstdint>
#include <string>

#include "FuzzDrive.h"

using namespace ds::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzDrive drive;
    const std::string page(reinterpret_cast<const char*>(data), size);
    drive.lay({{"DSM-1.HLP", page}, {"DSM-2.HLP", page}});
    auto keys = startupKeys();
    keys.pop_back();  // stay on help page 1 for a while
    type(keys, "+-+++--");
    keys.push_back(ch(27));
    keys.push_back(ext(0x23));  // Alt-H
    type(keys, "+ -");
    keys.push_back(ch(27));
    drive.run(std::move(keys));
    return 0;
}
