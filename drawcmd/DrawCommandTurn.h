#pragma once

#include "drawcmd/DrawCommandState.h"

namespace ds {

struct Offset {
    long dx = 0;
    long dy = 0;
    friend bool operator==(const Offset&, const Offset&) = default;
};

// Pixels are about 2.4 times taller than wide, so a quarter turn stretches a
// vertical step by 614/256 when it becomes horizontal and shrinks a
// horizontal one by 107/256 when it becomes vertical.
inline constexpr long kWidenFactor = 614;
inline constexpr long kNarrowFactor = 107;

// sign(v) * ((|v| * factor + 128) div 256)
long aspectScaled(long v, long factor);

// A relative move as it is drawn: scaled by the quarters of `scale` (none
// when 0, truncated towards zero) and then turned by `angle` quarter turns.
Offset scaleAndTurn(Offset offset, int scale, int angle);

}  // namespace ds
