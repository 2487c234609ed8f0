// Font files of any content: Alt-T loads DSMF-1.FNT, and every character
// of the table is typed in the lettering mode, some rubbed out again.
// Bad items and bad drawing commands must end in the error trap's messages.
#include <cstdint>
#include <string>

#include "FuzzDrive.h"

using namespace ds::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzDrive drive;
    drive.lay({{"DSMF-1.FNT", std::string(reinterpret_cast<const char*>(data), size)}});
    auto keys = startupKeys();
    keys.push_back(ext(0x14));  // Alt-T
    type(keys, "1");
    keys.push_back(ch(13));
    type(keys, "1");  // the letter colour
    for (int code = 32; code <= 132; ++code) {
        keys.push_back(ds::KeyEvent{static_cast<std::uint8_t>(code), 0});
        if (code % 7 == 0) keys.push_back(ch(8));
        if (code % 16 == 0) keys.push_back(ext(ds::scan::Down));
    }
    keys.push_back(ch(27));
    drive.run(std::move(keys));
    return 0;
}
