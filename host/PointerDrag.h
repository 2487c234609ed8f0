#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "base/Key.h"
#include "host/PointerMapping.h"

namespace ds {

// The pointer as the hosts hand it on: a press on the screen puts it on
// the pixel under it, and while the button (or finger) stays down every
// move to another pixel does, at the page's edge when the drag leaves the
// screen. A move with nothing pressed, or a press beside the screen or on
// the StatusRow (the program's, not the drawing's), is nothing.
class PointerDrag {
public:
    std::optional<Point> press(PagePointer at);
    std::optional<Point> move(PagePointer at);
    void release() { dragging_ = false; }

private:
    std::optional<Point> moveTo(Point pixel);

    bool dragging_ = false;
    std::optional<Point> last_;
};

// Queues the pointer event for `pixel` in a key buffer of `capacity`. A
// drag gives many: they may fill half the buffer while the program is
// busy, and beyond that the newest replaces the last, so that the keys
// typed next always find room.
void queuePoint(std::deque<KeyEvent>& keys, Point pixel, std::size_t capacity);

}  // namespace ds
