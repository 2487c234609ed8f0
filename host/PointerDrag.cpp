/*
 * Turns presses and moves into page points, dropping repeats of the same pixel, and queues them as
 * key events.
 */
#include "host/PointerDrag.h"

#include "raster/Canvas.h"
#include "text/TextScreen.h"

namespace ds {

namespace {

// The StatusRow is the last text row, at the foot of the page.
constexpr int kStatusRowTop = kPageHeight - kPageHeight / kTextRows;

}  // namespace

std::optional<Point> PointerDrag::moveTo(Point pixel) {
    if (last_ == pixel) return std::nullopt;
    last_ = pixel;
    return pixel;
}

std::optional<Point> PointerDrag::press(PagePointer at) {
    if (!at.onScreen || at.pixel.y >= kStatusRowTop) return std::nullopt;
    dragging_ = true;
    // Forgets the previous drag, so a press on the same pixel counts again.
    last_.reset();
    return moveTo(at.pixel);
}

std::optional<Point> PointerDrag::move(PagePointer at) {
    if (!dragging_) return std::nullopt;
    return moveTo(at.pixel);
}

void queuePoint(std::deque<KeyEvent>& keys, Point pixel, std::size_t capacity) {
    // With capacity 16, a ninth event replaces the last one if that is a point.
    if (keys.size() >= capacity / 2 && keys.back().isPoint()) keys.pop_back();
    if (keys.size() < capacity) keys.push_back(pointEvent(pixel));
}

}  // namespace ds
