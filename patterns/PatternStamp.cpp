/*
 * Checks a pattern's header against the page and its storage before stamping it.
 */
#include "patterns/PatternStamp.h"

#include <cstdint>

#include "base/ProgramError.h"

namespace ds {

bool patternFitsAt(const PatternImage& pattern, Point at) {
    // Read as signed, a word of 0xFFFF is -1 and is refused below.
    const int width = static_cast<std::int16_t>(pattern[0]);
    const int height = static_cast<std::int16_t>(pattern[1]);
    if (width < 1 || height < 1 || at.x < 0 || at.y < 0) return false;
    if (at.x + width - 1 > kPageWidth - 1 || at.y + height - 1 > kPageHeight - 1) return false;
    return imageRowBytes(width) * height + kImageHeaderBytes <= kPatternBytes;
}

void stampPattern(DisplayState& d, Point at, const PatternImage& pattern, StampAction action) {
    // Set before the check, so lastPoint moves even when the stamp is refused.
    d.lastPoint = at;
    if (!patternFitsAt(pattern, at)) throw ProgramError(kIllegalFunctionCall);
    stampImage(d, at.x, at.y, pattern, action);
}

}  // namespace ds
