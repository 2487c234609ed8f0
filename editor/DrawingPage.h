#pragma once

#include <optional>

#include "base/Point.h"
#include "raster/Canvas.h"

namespace ds {

// The drawing a page holds: the Canvas with the CursorDot undone and the
// StatusRow's pixel rows (192-199) blank, the hidden bytes as they are. It
// is what F2 writes when the dot is shown, and what the page history and the
// kept page keep.
Canvas drawingOf(const Canvas& page, std::optional<Point> dot);

// Whether `page` (with the dot at `dot`) holds `drawing`; the StatusRow rows
// are not looked at.
bool holdsDrawing(const Canvas& page, std::optional<Point> dot, const Canvas& drawing);

// Puts a drawing on the page with no dot shown, leaving the StatusRow rows
// as they are.
void putDrawing(Canvas& page, const Canvas& drawing);

}  // namespace ds
