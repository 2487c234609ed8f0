#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/EditorSession.h"
#include "support/RowRecordingHost.h"

namespace ds::testing {

// The editor on a recording host with a temporary drive. Moves queued by
// goTo() are counted from where the queued keys leave the cursor.
struct PatternSession : WithDrive, EditorSession<PatternSession, RowRecordingHost> {
    PatternSession() : EditorSession(&drive.dir()) {}

    // Queues one-pixel moves from where the queued keys leave the cursor to
    // `to`, the short way round (a move off one edge enters at the other).
    PatternSession& goTo(Point to) {
        walk(to.x - at_.x, kPageWidth, scan::Right, scan::Left);
        walk(to.y - at_.y, 192, scan::Down, scan::Up);
        at_ = to;
        return *this;
    }
    // Plays the queued keys; the first run enters the loop showing the dot.
    // True if the program ended.
    bool run() {
        const Resume entry = started_ ? Resume::PollKey : Resume::ShowCursor;
        started_ = true;
        return EditorSession::run(entry);
    }

    PatternImage& pattern() { return editor.state.patterns.patternImage; }

private:
    void walk(int delta, int range, std::uint8_t forward, std::uint8_t back) {
        const int ahead = ((delta % range) + range) % range;
        if (ahead <= range - ahead)
            press(forward, ahead);
        else
            press(back, range - ahead);
    }
    bool started_ = false;
    Point at_{0, 0};
};

// The 8000 bytes of a PatternImage as they lie in memory (and in a file).
inline std::vector<std::uint8_t> patternBytes(const PatternImage& p) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t w : p) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
}

// The image-array bytes of the rectangle (left, top) .. (right, bottom) of a
// page, built pixel by pixel: header words, then rows of whole bytes.
inline std::vector<std::uint8_t> arrayOf(const Canvas& c, int left, int top, int right, int bottom) {
    const int width = right - left + 1, height = bottom - top + 1;
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(width & 0xFF), static_cast<std::uint8_t>(width >> 8),
                                    static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(height >> 8)};
    for (int y = top; y <= bottom; ++y)
        for (int x0 = left; x0 <= right; x0 += 8) {
            std::uint8_t b = 0;
            for (int i = 0; i < 8 && x0 + i <= right; ++i)
                if (c.pixel(x0 + i, y)) b |= static_cast<std::uint8_t>(0x80 >> i);
            bytes.push_back(b);
        }
    return bytes;
}

// The bytes of pixel rows first..last, top row first.
inline std::vector<std::uint8_t> rowsOf(const Canvas& c, int first = 0, int last = 191) {
    std::vector<std::uint8_t> rows;
    for (int y = first; y <= last; ++y) {
        const auto* row = c.bytes.data() + Canvas::rowOffset(y);
        rows.insert(rows.end(), row, row + kBytesPerRow);
    }
    return rows;
}

// An irregular picture: no two neighbouring rows or columns alike.
inline void paintTexture(Canvas& c, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if ((x * 7 + y * 3 + x * y) % 5 < 2) c.setPixel(x, y, true);
}

}  // namespace ds::testing
