// Key scripts as a person or a test might write them: every text either
// gives its keys or is refused with the line and token, never anything else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/KeyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    try {
        (void)ds::parseKeyScript(script);
    } catch (const ds::KeyScriptError& e) {
        if (e.line < 1) std::abort();
    }
    return 0;
}
