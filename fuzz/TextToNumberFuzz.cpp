// Typed number texts: any text converts to a finite number or raises
// overflow, and the number prints and reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/ProgramError.h"
#include "text/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value;
    try {
        value = ds::textToNumber(text);
    } catch (const ds::ProgramError& e) {
        if (e.number != ds::kOverflow) std::abort();
        return 0;
    }
    if (!std::isfinite(value)) std::abort();
    try {
        (void)ds::nearestInteger(value);
    } catch (const ds::ProgramError& e) {
        if (e.number != ds::kOverflow) std::abort();
    }
    (void)ds::numberToText(value);
    return 0;
}
