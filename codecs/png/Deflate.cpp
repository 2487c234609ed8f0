/*
 * Compresses bytes into a zlib stream held in memory. zlibCompress writes the two header bytes and
 * the block header, compressBlock walks the input once and sends each step as a literal or as a
 * match with earlier bytes, and the Adler-32 checksum follows. All bits pass through one BitWriter
 * that appends to the output vector, so bytes may be pushed to that vector directly only before
 * the first bits or after flush().
 */
#include "codecs/png/Deflate.h"

#include <algorithm>
#include <array>

namespace ds {
namespace {

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kMaxChain = 64;

// Bits go out from the lowest bit of each byte up.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // The value must have no bits set above count, or they would spoil the bits that follow. At
    // most 7 bits wait between calls, so up to 25 more fit the buffer.
    void bits(std::uint32_t value, int count) {
        buffer_ |= value << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    // Huffman codes are defined from their first bit on: sent reversed.
    void code(std::uint32_t value, int count) {
        // For example 110 in 3 bits becomes 011, and since bits() sends the lowest first, 1, 1, 0
        // go out.
        std::uint32_t reversed = 0;
        for (int i = 0; i < count; ++i) reversed |= ((value >> i) & 1u) << (count - 1 - i);
        bits(reversed, count);
    }
    void flush() {
        if (filled_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = 0;
        filled_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint32_t buffer_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of a symbol 0-287.
void literalLengthCode(BitWriter& w, int symbol) {
    if (symbol < 144)
        w.code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.code(symbol - 256, 7);
    else
        w.code(0xC0 + symbol - 280, 8);
}

// Length 258 has an entry of its own without extra bits, so slotOf picks that one and not the
// range starting at 227.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                            33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The last entry of a table of bases that is not above the value.
template <std::size_t N>
int slotOf(const std::array<int, N>& bases, int value) {
    // Length 20: the first base above it is 23 at index 13, so the slot is 12 (base 19). match()
    // then sends symbol 269 and the remainder 1 in 2 extra bits. A value below the first base
    // would give -1.
    return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

void match(BitWriter& w, int length, int distance) {
    const int l = slotOf(kLengthBase, length);
    literalLengthCode(w, 257 + l);
    w.bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    const int d = slotOf(kDistanceBase, distance);
    // The distance slot is a Huffman code and goes out reversed; the extra bits are a plain number
    // and do not.
    w.code(static_cast<std::uint32_t>(d), 5);
    w.bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Reads three bytes, so i + 2 must be inside the data. The top 15 bits of the product index the
// 32768 heads.
std::uint32_t hashAt(std::span<const std::uint8_t> d, std::size_t i) {
    const std::uint32_t v = (std::uint32_t{d[i]} << 16) | (std::uint32_t{d[i + 1]} << 8) | d[i + 2];
    return (v * 2654435761u) >> (32 - kHashBits);
}

std::uint32_t adler32(std::span<const std::uint8_t> data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        // Reducing at each byte keeps both sums below 65521, so they never overflow; no data gives
        // 1.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void compressBlock(BitWriter& w, std::span<const std::uint8_t> data) {
    const std::size_t n = data.size();
    // head holds the newest position for each hash, previous the next older one with the same
    // hash; -1 ends a chain.
    std::vector<int> head(std::size_t{1} << kHashBits, -1);
    std::vector<int> previous(n, -1);
    auto insert = [&](std::size_t i) {
        if (i + kMinMatch > n) return;
        const std::uint32_t h = hashAt(data, i);
        previous[i] = head[h];
        head[h] = static_cast<int>(i);
    };
    std::size_t i = 0;
    while (i < n) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= n) {
            const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, n - i));
            int candidate = head[hashAt(data, i)];
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
                const int distance = static_cast<int>(i) - candidate;
                // Positions along a chain only get older, so the rest are too far as well.
                if (distance > kWindow) break;
                // Equal hashes do not prove equal bytes, hence the comparison. The match may run
                // past i into itself: ten equal bytes become one literal and a match of length 9
                // at distance 1.
                int length = 0;
                while (length < limit && data[candidate + length] == data[i + length]) ++length;
                // Among equal lengths the nearest stays, which never needs more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) break;
                }
                candidate = previous[candidate];
            }
        }
        if (bestLength >= kMinMatch) {
            match(w, bestLength, bestDistance);
            // Positions inside the match are entered too, so that later matches can start there.
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            literalLengthCode(w, data[i]);
            insert(i);
            ++i;
        }
    }
    // The end-of-block symbol, needed even when there is no data.
    literalLengthCode(w, 256);
}

}  // namespace

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out{0x78, 0x01};  // deflate, 32 K window, no dictionary
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    compressBlock(w, data);
    // Fills up the last byte with zero bits: the checksum starts on a byte, highest byte first.
    w.flush();
    const std::uint32_t check = adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(check >> shift));
    return out;
}

}  // namespace ds
