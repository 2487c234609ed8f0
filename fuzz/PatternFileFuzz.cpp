// Pattern files of any content, loaded with Ctrl-F3 and stamped in all three
// ways at several places, then saved again with Ctrl-F4: whatever the file
// says the width and height are, nothing may be drawn outside the page.
#include <cstdint>
#include <string>

#include "FuzzDrive.h"

using namespace ds::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzDrive drive;
    drive.lay({{"P.PTN", std::string(reinterpret_cast<const char*>(data), size)}});
    auto keys = startupKeys();
    keys.push_back(ext(0x60));  // Ctrl-F3
    type(keys, "P/");
    const std::uint8_t stamps[] = {0x19, 0x17, 0x18};  // Alt-P, Alt-I, Alt-O
    const std::uint8_t moves[] = {ds::scan::Right, ds::scan::Down, ds::scan::End, ds::scan::PgDn};
    for (int round = 0; round < 4; ++round) {
        for (std::uint8_t stamp : stamps) keys.push_back(ext(stamp));
        keys.push_back(ext(ds::scan::F7));  // a bigger step, then move on
        type(keys, "-");
        keys.push_back(ch(27));
        for (int i = 0; i < 7; ++i) keys.push_back(ext(moves[round]));
    }
    keys.push_back(ext(0x61));  // Ctrl-F4
    type(keys, "Q/");
    drive.run(std::move(keys));
    return 0;
}
