/*
 * Groups the changed pixels of two frames into boxes. Each changed row's span joins the first box
 * near it or starts a new one; boxes that grew close are then merged and the result is sorted by
 * top row.
 */
#include "host/headless/ChangedRegions.h"

#include <algorithm>

namespace ds {

namespace {

// Changes this close (in pixels, across or down) are one region.
constexpr int kApart = 8;

// Overlapping boxes count as near too. Across, a right edge of 10 and a left edge of 18 are near
// (18 - 8 <= 10); 10 and 19 are not.
bool near(const ScreenBox& a, const ScreenBox& b) {
    return a.left - kApart <= b.right && b.left - kApart <= a.right && a.top - kApart <= b.bottom &&
           b.top - kApart <= a.bottom;
}

ScreenBox joined(const ScreenBox& a, const ScreenBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Joins boxes that grew near each other until no two are near.
void joinNear(std::vector<ScreenBox>& boxes) {
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < boxes.size() && !joinedAny; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !joinedAny; ++j)
                if (near(boxes[i], boxes[j])) {
                    boxes[i] = joined(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    // The erase shifts the later indexes, so the search starts over. Each such
                    // round drops a box, which is why the loop ends.
                    joinedAny = true;
                }
    }
}

}  // namespace

std::vector<ScreenBox> changedRegions(ScreenFrame before, ScreenFrame now) {
    std::vector<ScreenSpan> spans;
    findChangedSpans(before, now, spans);
    std::vector<ScreenBox> boxes;
    for (const ScreenSpan& s : spans) {
        const ScreenBox row{s.x0, s.y, s.x1, s.y};
        const auto home = std::find_if(boxes.begin(), boxes.end(), [&](const ScreenBox& b) { return near(b, row); });
        if (home == boxes.end())
            boxes.push_back(row);
        else
            *home = joined(*home, row);
    }
    // A row joins only one box even when it bridges two; this unites them.
    joinNear(boxes);
    std::sort(boxes.begin(), boxes.end(), [](const ScreenBox& a, const ScreenBox& b) { return a.top < b.top; });
    return boxes;
}

}  // namespace ds
