// Text files read item by item, as fonts (a number, then a string) and help
// pages (strings) are: every read gives an item of at most 255 characters or
// a file error, and every item takes at least one byte, so reading ends.
#include <cstdint>
#include <cstdlib>

#include "base/ProgramError.h"
#include "disk/BlockReader.h"
#include "disk/ItemReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the order of integer and string reads.
    const std::uint8_t order = data[0];
    ds::MemorySource source(data + 1, size - 1);
    ds::ItemReader items(source);
    std::size_t reads = 0;
    try {
        while (!items.atEnd()) {
            if (++reads > size) std::abort();
            if (order >> (reads % 8) & 1) {
                (void)items.readInteger();
            } else if (items.readString().size() > ds::kMaxItemLength) {
                std::abort();
            }
        }
    } catch (const ds::ProgramError& e) {
        if (e.number != ds::kInputPastEnd && e.number != ds::kOverflow) std::abort();
    }
    return 0;
}
