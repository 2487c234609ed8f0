#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "display/Raster.h"
#include "display/RasterSupport.h"

namespace ds {

namespace {

// A page row as ten big-endian 64-bit words: pixel x is bit 63 - x % 64 of
// word x / 64, so the leftmost pixel of a word is its highest bit.
constexpr int kWordsPerRow = kPageWidth / 64;

class FillRows {
public:
    FillRows(Canvas& c, bool border) : c_(c), flip_(border ? ~0ull : 0ull) {}

    // Bits of the pixels that do not have the border colour.
    std::uint64_t open(int y, int w) const { return load(y, w) ^ flip_; }

    bool isOpen(int y, int x) const { return (open(y, x >> 6) >> (63 - (x & 63))) & 1; }

    // First pixel of [x, xr] without the border colour, or -1.
    int findOpen(int y, int x, int xr) const {
        int w = x >> 6;
        std::uint64_t bits = open(y, w) & (~0ull >> (x & 63));
        for (;;) {
            if (bits != 0) {
                const int found = (w << 6) + std::countl_zero(bits);
                return found <= xr ? found : -1;
            }
            if (++w > (xr >> 6)) return -1;
            bits = open(y, w);
        }
    }

    // Leftmost x' <= x such that x'..x are all open (x itself is open).
    int runStart(int y, int x) const {
        int w = x >> 6;
        const int b = x & 63;
        std::uint64_t closed = ~open(y, w) & (b == 0 ? 0 : ~0ull << (64 - b));
        while (closed == 0) {
            if (--w < 0) return 0;
            closed = ~open(y, w);
        }
        return (w << 6) + 64 - std::countr_zero(closed);
    }

    // Rightmost x' >= x such that x..x' are all open (x itself is open).
    int runEnd(int y, int x) const {
        int w = x >> 6;
        const int b = x & 63;
        std::uint64_t closed = ~open(y, w) & (b == 63 ? 0 : ~0ull >> (b + 1));
        while (closed == 0) {
            if (++w >= kWordsPerRow) return kPageWidth - 1;
            closed = ~open(y, w);
        }
        return (w << 6) + std::countl_zero(closed) - 1;
    }

    // Gives the open pixels of xl..xr the border colour (paint and border are one colour).
    void paint(int y, int xl, int xr) {
        const int wl = xl >> 6, wr = xr >> 6;
        for (int w = wl; w <= wr; ++w) {
            std::uint64_t m = ~0ull;
            if (w == wl) m &= ~0ull >> (xl & 63);
            if (w == wr) m &= ~0ull << (63 - (xr & 63));
            store(y, w, (load(y, w) & ~m) | (flip_ & m));
        }
    }

private:
    std::uint8_t* at(int y, int w) const { return c_.bytes.data() + Canvas::byteOffset(w << 6, y); }
    std::uint64_t load(int y, int w) const {
        std::uint64_t v;
        std::memcpy(&v, at(y, w), 8);
        return std::endian::native == std::endian::little ? __builtin_bswap64(v) : v;
    }
    void store(int y, int w, std::uint64_t v) {
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        std::memcpy(at(y, w), &v, 8);
    }

    Canvas& c_;
    std::uint64_t flip_;
};

// Runs waiting to have the rows above and below examined. Every queued run is
// a whole run of open pixels painted when queued, so two runs of one row are
// parted by at least one border pixel of the page as it was: a row gives at
// most 320 runs and a fill at most 64000, so the ring can never fill up.
class RunQueue {
public:
    static constexpr int kCapacity = kPageHeight * (kPageWidth / 2);

    void clear() { head_ = count_ = 0; }
    bool empty() const { return count_ == 0; }
    void push(int xl, int xr, int y) {
        if (count_ == kCapacity) throw BasicError(kOutOfMemory);
        ring_[(head_ + count_) % kCapacity] =
            static_cast<std::uint32_t>(xl) | static_cast<std::uint32_t>(xr) << 10 |
            static_cast<std::uint32_t>(y) << 20;
        ++count_;
    }
    void pop(int& xl, int& xr, int& y) {
        const std::uint32_t e = ring_[head_];
        head_ = (head_ + 1) % kCapacity;
        --count_;
        xl = e & 0x3FF;
        xr = (e >> 10) & 0x3FF;
        y = static_cast<int>(e >> 20);
    }

private:
    std::array<std::uint32_t, kCapacity> ring_;
    int head_ = 0;
    int count_ = 0;
};

RunQueue& sharedQueue() {
    // One fixed buffer for every fill; fills never nest.
    static thread_local RunQueue queue;
    return queue;
}

void paintRunsBeside(FillRows& rows, RunQueue& queue, int xl, int xr, int y) {
    for (int ny : {y - 1, y + 1}) {
        if (ny < 0 || ny >= kPageHeight) continue;
        for (int x = rows.findOpen(ny, xl, xr); x >= 0;) {
            const int l = rows.runStart(ny, x), r = rows.runEnd(ny, x);
            rows.paint(ny, l, r);
            queue.push(l, r, ny);
            x = r + 2 <= xr ? rows.findOpen(ny, r + 2, xr) : -1;
        }
    }
}

}  // namespace

void floodFill(DisplayState& d, int x, int y, int paint, int border) {
    raster::requireGraphics(d);
    d.lastPoint = {x, y};
    const bool p = raster::litColour(paint, true);
    const bool b = border == -1 ? p : border != 0;
    // With two colours a paint unlike the border finds only pixels that
    // already have the paint colour.
    if (p != b) return;
    x = raster::clampX(x);
    y = raster::clampY(y);
    FillRows rows(d.canvas, b);
    if (!rows.isOpen(y, x)) return;

    RunQueue& queue = sharedQueue();
    queue.clear();
    const int l = rows.runStart(y, x), r = rows.runEnd(y, x);
    rows.paint(y, l, r);
    queue.push(l, r, y);
    while (!queue.empty()) {
        int xl, xr, ry;
        queue.pop(xl, xr, ry);
        paintRunsBeside(rows, queue, xl, xr, ry);
    }
    d.touch();
}

}  // namespace ds
