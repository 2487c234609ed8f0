/*
 * Finds the runs of bytes in which two pages differ and stores them as exclusive-or, so that the
 * same data turns either page into the other. Writer and reader share one number format and both
 * count each gap from the end of the run before.
 */
#include "history/PageDifference.h"

#include <algorithm>
#include <cstring>

namespace ds {

namespace {

// Equal bytes shorter than this stay inside a run: a gap costs a byte or two.
constexpr int kShortestGap = 4;

// Low seven bits first, the top bit set while more follow: 300 becomes AC 02.
void putNumber(std::vector<std::uint8_t>& out, unsigned n) {
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
}

// Stops at the end of the data or after four groups, so the shift stays below 28 and damaged data
// cannot run on.
unsigned takeNumber(std::span<const std::uint8_t> in, std::size_t& at) {
    unsigned n = 0;
    for (int shift = 0; at < in.size() && shift < 28; shift += 7) {
        const std::uint8_t b = in[at++];
        n |= unsigned(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    return n;
}

// Copying through memcpy allows any alignment.
std::uint64_t word(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

std::vector<std::uint8_t> pageDifference(const Canvas& from, const Canvas& to) {
    const std::uint8_t* a = from.bytes.data();
    const std::uint8_t* b = to.bytes.data();
    std::vector<std::uint8_t> out;
    int at = 0, doneTo = 0;
    while (at < kCanvasBytes) {
        while (at + 8 <= kCanvasBytes && word(a + at) == word(b + at)) at += 8;
        while (at < kCanvasBytes && a[at] == b[at]) ++at;
        if (at >= kCanvasBytes) break;
        const int start = at;
        int end = at + 1, equal = 0;
        // Differences at 10 and 14 enclose three equal bytes and make one run of five; at 10 and
        // 15 they enclose four and make two runs. Since end follows the last difference, trailing
        // equal bytes are left out.
        for (int i = at + 1; i < kCanvasBytes && equal < kShortestGap; ++i) {
            if (a[i] != b[i]) {
                end = i + 1;
                equal = 0;
            } else {
                ++equal;
            }
        }
        // Runs 100 to 102 and 200 alone are written as gap 100, length 3 and gap 97, length 1.
        putNumber(out, static_cast<unsigned>(start - doneTo));
        putNumber(out, static_cast<unsigned>(end - start));
        const std::size_t size = out.size();
        out.resize(size + static_cast<std::size_t>(end - start));
        for (int i = start; i < end; ++i) out[size + static_cast<std::size_t>(i - start)] = a[i] ^ b[i];
        doneTo = at = end;
    }
    return out;
}

void applyDifference(Canvas& page, std::span<const std::uint8_t> difference) {
    std::uint8_t* p = page.bytes.data();
    std::size_t in = 0, at = 0;
    while (in < difference.size()) {
        at += takeNumber(difference, in);
        std::size_t length = takeNumber(difference, in);
        // A difference is made here, for this page; never write past it all the same.
        if (at > kCanvasBytes) return;
        length = std::min({length, std::size_t(kCanvasBytes) - at, difference.size() - in});
        for (std::size_t i = 0; i < length; ++i) p[at + i] ^= difference[in + i];
        in += length;
        at += length;
    }
}

}  // namespace ds
