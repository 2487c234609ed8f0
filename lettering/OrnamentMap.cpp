/*
 * Adds 32 to get the character back from the table index: 34 gives 'B' and so ornament 95, while
 * unlisted characters have none.
 */
#include "lettering/OrnamentMap.h"

namespace ds {

std::optional<int> ornamentFor(int glyphIndex) {
    switch (glyphIndex + 32) {
        case 'B':
        case 'E':
        case 'H':
        case 'K':
        case 'L':
        case 'R': return 95;
        case 'O':
        case 'Q': return 96;
        case 'V':
        case 'Y': return 97;
        case 'S': return 98;
        case 'G': return 99;
        case 'U': return 100;
        default: return std::nullopt;
    }
}

}  // namespace ds
