/*
 * Builds a position, an action and a whole pattern from arbitrary bytes and stamps it once on the
 * graphics page.
 */
#include "fuzz/harness/PatternFuzz.h"

#include "base/ProgramError.h"
#include "patterns/PatternStamp.h"

namespace ds {

namespace {

constexpr std::size_t kHeaderBytes = 5;

int byteAt(std::span<const std::uint8_t> s, std::size_t i) { return i < s.size() ? s[i] : 0; }

constexpr StampAction kActions[] = {StampAction::Xor, StampAction::Pset, StampAction::Preset, StampAction::Or,
                                    StampAction::And};

}  // namespace

void fuzzPatternStamp(std::span<const std::uint8_t> input, DisplayState& display) {
    display.mode = ScreenMode::Graphics;
    // The words are signed: bytes FF FF give -1, so places off the page come up too.
    const Point at{static_cast<std::int16_t>(byteAt(input, 0) | byteAt(input, 1) << 8),
                   static_cast<std::int16_t>(byteAt(input, 2) | byteAt(input, 3) << 8)};
    // The remainder keeps the index inside the table: 7 gives 2, Preset.
    const StampAction action = kActions[byteAt(input, 4) % 5];

    PatternImage pattern{};
    // Word 0 comes from bytes 5 and 6, low byte first; missing bytes count as zero.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint16_t>(byteAt(input, kHeaderBytes + 2 * i) |
                                                byteAt(input, kHeaderBytes + 2 * i + 1) << 8);
    try {
        stampPattern(display, at, pattern, action);
    } catch (const ProgramError& e) {
        // Only this error is an expected refusal.
        if (e.number != kIllegalFunctionCall) throw;
    }
}

}  // namespace ds
