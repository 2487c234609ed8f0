#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "raster/Raster.h"
#include "raster/RasterSupport.h"
#include "raster/VectorWidths.h"

namespace ds {

namespace {

// A page row as ten big-endian 64-bit words: pixel x is bit 63 - x % 64 of
// word x / 64, so the leftmost pixel of a word is its highest bit. A pixel is
// "open" when it does not have the border colour; the fill paints open pixels
// in the border colour, which is also the paint colour.
constexpr int kWordsPerRow = kPageWidth / 64;

class FillRows {
public:
    FillRows(Canvas& c, bool border) : base_(c.bytes.data()), flip_(border ? ~0ull : 0ull) {}

    std::uint8_t* row(int y) const { return base_ + Canvas::rowOffset(y); }
    std::uint64_t flip() const { return flip_; }

    bool isOpen(int y, int x) const { return (open(row(y), x >> 6) >> (63 - (x & 63))) & 1; }

    // First open pixel of [x, xr], or -1.
    int findOpen(const std::uint8_t* r, int x, int xr) const {
        int w = x >> 6;
        std::uint64_t bits = open(r, w) & (~0ull >> (x & 63));
        for (;;) {
            if (bits != 0) {
                const int found = (w << 6) + std::countl_zero(bits);
                return found <= xr ? found : -1;
            }
            if (++w > (xr >> 6)) return -1;
            bits = open(r, w);
        }
    }

    // Paints the whole run of open pixels through the open pixel x and gives its ends.
    void paintRun(std::uint8_t* r, int x, int& left, int& right) const {
        const int w = x >> 6, b = x & 63;
        const std::uint64_t v = load(r, w);
        const std::uint64_t closed = ~(v ^ flip_);
        const std::uint64_t closedLeft = closed & (b == 0 ? 0 : ~0ull << (64 - b));
        const std::uint64_t closedRight = closed & (b == 63 ? 0 : ~0ull >> (b + 1));
        if (closedLeft != 0 && closedRight != 0) {  // the run ends inside this word
            const int start = 64 - std::countr_zero(closedLeft);
            const int end = std::countl_zero(closedRight);
            paint(r, w, v, (~0ull >> start) & ~(~0ull >> end));
            left = (w << 6) + start;
            right = (w << 6) + end - 1;
            return;
        }
        left = paintLeftOf(r, x);
        right = paintFrom(r, x);
    }

private:
    static std::uint64_t load(const std::uint8_t* r, int w) {
        std::uint64_t v;
        std::memcpy(&v, r + 8 * w, 8);
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        return v;
    }
    static void store(std::uint8_t* r, int w, std::uint64_t v) {
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        std::memcpy(r + 8 * w, &v, 8);
    }
    std::uint64_t open(const std::uint8_t* r, int w) const { return load(r, w) ^ flip_; }
    void paint(std::uint8_t* r, int w, std::uint64_t v, std::uint64_t m) const { store(r, w, (v & ~m) | (flip_ & m)); }

    // Paints x and the open pixels right of it; returns the last one painted.
    int paintFrom(std::uint8_t* r, int x) const {
        int w = x >> 6;
        std::uint64_t m = ~0ull >> (x & 63);
        for (;;) {
            std::uint64_t raw;
            std::memcpy(&raw, r + 8 * w, 8);
            if (m == ~0ull && raw == ~flip_) {  // a whole open word
                std::memcpy(r + 8 * w, &flip_, 8);
                if (++w == kWordsPerRow) return kPageWidth - 1;
                continue;
            }
            const std::uint64_t v = load(r, w);
            const std::uint64_t closed = ~(v ^ flip_) & m;
            if (closed != 0) {
                const int end = std::countl_zero(closed);  // > 0: x itself is open
                paint(r, w, v, m & ~(~0ull >> end));
                return (w << 6) + end - 1;
            }
            paint(r, w, v, m);
            if (++w == kWordsPerRow) return kPageWidth - 1;
            m = ~0ull;
        }
    }

    // Paints the open pixels left of x that join it; returns the leftmost of the run.
    int paintLeftOf(std::uint8_t* r, int x) const {
        int w = x >> 6;
        const int b = x & 63;
        std::uint64_t m = b == 0 ? 0 : ~0ull << (64 - b);
        for (;;) {
            const std::uint64_t v = load(r, w);
            const std::uint64_t closed = ~(v ^ flip_) & m;
            if (closed != 0) {
                const int start = 64 - std::countr_zero(closed);
                paint(r, w, v, m & (start == 64 ? 0 : ~0ull >> start));
                return (w << 6) + start;
            }
            if (m != 0) paint(r, w, v, m);
            if (--w < 0) return 0;
            m = ~0ull;
        }
    }

    std::uint8_t* base_;
    std::uint64_t flip_;
};

// Tests a row for being open over exactly [left, right], with border pixels
// or the page edge just outside, and paints it in the same pass. Inside a
// convex shape every row repeats the run of the row before, so the fill goes
// down such a chain a whole row at a step: its first 64 bytes as one block,
// as wide as the processor's vector unit takes it, and the last 16. Masks
// are in memory order, so the words need no byte swapping.
class SpanRepeat {
    typedef std::uint64_t Block __attribute__((vector_size(64)));
    typedef std::uint64_t Pair __attribute__((vector_size(16)));

public:
    SpanRepeat(int left, int right, std::uint64_t flip) {
        std::array<std::uint64_t, kWordsPerRow> span{}, outside{};
        const int wl = left >> 6, wr = right >> 6;
        for (int w = wl; w <= wr; ++w) span[w] = ~0ull;
        span[wl] &= ~0ull >> (left & 63);
        span[wr] &= ~0ull << (63 - (right & 63));
        if (left > 0) outside[(left - 1) >> 6] |= 1ull << (63 - ((left - 1) & 63));
        if (right < kPageWidth - 1) outside[(right + 1) >> 6] |= 1ull << (63 - ((right + 1) & 63));
        for (int w = 0; w < kWordsPerRow; ++w) {
            const std::uint64_t paint = memoryOrder(span[w]);
            const std::uint64_t expect = flip ^ paint;
            const std::uint64_t test = memoryOrder(span[w] | outside[w]);
            if (w < 8) {
                head_.paint[w] = paint, head_.expect[w] = expect, head_.test[w] = test;
            } else {
                tail_.paint[w - 8] = paint, tail_.expect[w - 8] = expect, tail_.test[w - 8] = test;
            }
        }
    }

    // Whole rows at a time: a fixed count of words is cheaper than a loop
    // that has to find its ends, even for a narrow span. The row stays in
    // registers between the test and the paint.
    bool paintIfRepeated(std::uint8_t* row) const {
        Block head;
        Pair tail;
        std::memcpy(&head, row, sizeof head);
        std::memcpy(&tail, row + sizeof head, sizeof tail);
        // Open (unlike the border) inside the span, like it just outside.
        const Block wrongHead = (head ^ head_.expect) & head_.test;
        const Pair wrong = ((tail ^ tail_.expect) & tail_.test) | halves(wrongHead);
        if ((wrong[0] | wrong[1]) != 0) return false;
        head ^= head_.paint;  // every span pixel was open
        tail ^= tail_.paint;
        std::memcpy(row, &head, sizeof head);
        std::memcpy(row + sizeof head, &tail, sizeof tail);
        return true;
    }

private:
    // The four 16-byte quarters of a block or-ed together. By reference, as
    // a 64-byte vector by value is passed one way with AVX-512 and another
    // without, which clang notes at every call.
    static Pair halves(const Block& b) {
        return Pair{b[0], b[1]} | Pair{b[2], b[3]} | Pair{b[4], b[5]} | Pair{b[6], b[7]};
    }
    static std::uint64_t memoryOrder(std::uint64_t v) {
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        return v;
    }

    template <typename V>
    struct Masks {
        V paint, expect, test;
    };
    Masks<Block> head_;  // words 0-7
    Masks<Pair> tail_;   // words 8-9
};

// Paints the rows from y on, going `dir`, while each repeats the run; gives
// the first that does not, or -1 past the edge of the page.
DOTSMITH_EACH_VECTOR_WIDTH int paintRepeats(const SpanRepeat& repeat, const FillRows& rows, int y, int dir) {
    if (y < 0 || y >= kPageHeight) return -1;
    // A row and the next lie in different banks: the step there alternates.
    std::uint8_t* row = rows.row(y);
    std::ptrdiff_t step = Canvas::rowOffset(y + dir) - Canvas::rowOffset(y);
    std::ptrdiff_t nextStep = Canvas::rowOffset(y + 2 * dir) - Canvas::rowOffset(y + dir);
    for (; y >= 0 && y < kPageHeight; y += dir) {
        if (!repeat.paintIfRepeated(row)) return y;
        row += step;
        std::swap(step, nextStep);
    }
    return -1;
}

// A painted run whose neighbour rows are still to be examined: the row in its
// direction over its whole length, the row it came from only where it
// reaches past the run that found it (that run is painted already).
struct Run {
    int left, right, y, dir, parentLeft, parentRight;
};

// Runs wait here first in, first out. Every queued run is a whole run of open
// pixels, painted when queued, so two runs of one row are parted by at least
// one border pixel of the page as it was: a row gives at most 320 runs and a
// fill at most 64000, which the ring holds all at once. So a fill of the page
// never runs out of queue.
class RunQueue {
public:
    static constexpr int kCapacity = kPageHeight * (kPageWidth / 2);

    void clear() { head_ = count_ = 0; }
    bool empty() const { return count_ == 0; }
    void push(const Run& r) {
        if (count_ == kCapacity) throw ProgramError(kOutOfMemory);
        int tail = head_ + count_;
        if (tail >= kCapacity) tail -= kCapacity;
        ring_[tail] = static_cast<std::uint64_t>(r.left) | static_cast<std::uint64_t>(r.right) << 10 |
                      static_cast<std::uint64_t>(r.y) << 20 | static_cast<std::uint64_t>(r.dir > 0) << 28 |
                      static_cast<std::uint64_t>(r.parentLeft) << 29 | static_cast<std::uint64_t>(r.parentRight) << 40;
        ++count_;
    }
    Run pop() {
        const std::uint64_t e = ring_[head_];
        if (++head_ == kCapacity) head_ = 0;
        --count_;
        return {static_cast<int>(e & 0x3FF), static_cast<int>((e >> 10) & 0x3FF), static_cast<int>((e >> 20) & 0xFF),
                (e >> 28) & 1 ? 1 : -1,      static_cast<int>((e >> 29) & 0x7FF), static_cast<int>((e >> 40) & 0x7FF)};
    }

private:
    std::array<std::uint64_t, kCapacity> ring_;
    int head_ = 0;
    int count_ = 0;
};

RunQueue& sharedQueue() {
    // One fixed buffer for every fill: the core runs one fill at a time.
    static RunQueue queue;
    return queue;
}

// Paints the runs of row y that touch [from, to] and hands each to `found`.
template <typename Found>
void paintRunsOfRow(FillRows& rows, int y, int from, int to, Found&& found) {
    if (y < 0 || y >= kPageHeight || from > to) return;
    std::uint8_t* r = rows.row(y);
    for (int x = rows.findOpen(r, from, to); x >= 0;) {
        int left, right;
        rows.paintRun(r, x, left, right);
        found(left, right);
        x = right + 2 <= to ? rows.findOpen(r, right + 2, to) : -1;
    }
}

// Examines the rows beside a painted run. The first run found straight ahead
// is followed at once without queueing it; every other run found is queued.
void followRuns(FillRows& rows, RunQueue& queue, Run run) {
    for (;;) {
        const int back = run.y - run.dir;
        auto queueBack = [&](int l, int r) { queue.push({l, r, back, -run.dir, run.left, run.right}); };
        paintRunsOfRow(rows, back, run.left, std::min(run.parentLeft - 1, run.right), queueBack);
        paintRunsOfRow(rows, back, std::max(run.parentRight + 1, run.left), run.right, queueBack);

        // Rows that repeat the run have nothing new behind them: only the
        // row that ends the chain is searched.
        const int y = paintRepeats(SpanRepeat(run.left, run.right, rows.flip()), rows, run.y + run.dir, run.dir);
        if (y < 0) return;
        Run next{};
        bool ahead = false;
        paintRunsOfRow(rows, y, run.left, run.right, [&](int l, int r) {
            const Run found{l, r, y, run.dir, run.left, run.right};
            if (ahead)
                queue.push(found);
            else
                next = found, ahead = true;
        });
        if (!ahead) return;
        run = next;
    }
}

}  // namespace

void floodFill(DisplayState& d, int x, int y, int paint, std::optional<int> border) {
    raster::requireGraphics(d);
    d.lastPoint = {x, y};
    const bool p = raster::litColour(paint, true);
    const bool b = border ? *border != 0 : p;
    // With two colours a paint unlike the border finds only pixels that
    // already have the paint colour.
    if (p != b) return;
    x = raster::clampX(x);
    y = raster::clampY(y);
    FillRows rows(d.canvas, b);
    if (!rows.isOpen(y, x)) return;

    RunQueue& queue = sharedQueue();
    queue.clear();
    int left, right;
    rows.paintRun(rows.row(y), x, left, right);
    // No parent: both neighbour rows are examined over the whole run.
    queue.push({left, right, y, 1, right + 1, right});
    while (!queue.empty()) followRuns(rows, queue, queue.pop());
    d.touch();
}

}  // namespace ds
