/*
 * Walks a PNG's chunk list as a small state machine, holding at most nine bytes however the input
 * is cut up. feed() either passes over skip_ bytes or gathers need_ of them into held_, and
 * collected() then acts on what was gathered and picks the next step. The first IDAT or nine-byte
 * pHYs chunk ends the scan, after which further bytes are ignored.
 */
#include "convert/PixelShapeScan.h"

#include <algorithm>
#include <cstring>

namespace ds {
namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

constexpr std::size_t kHeaderBytes = 8;  // length and type
constexpr std::size_t kCrcBytes = 4;
constexpr std::uint32_t kPhysBytes = 9;

}  // namespace

void PixelShapeScan::feed(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && step_ != Step::Done) {
        if (step_ == Step::Skip) {
            // A chunk may run past this piece; what is left stays in skip_ for the next call.
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, bytes.size() - at));
            at += n;
            skip_ -= n;
            if (skip_ == 0) {
                step_ = Step::Header;
                need_ = kHeaderBytes;
            }
            continue;
        }
        const std::size_t n = std::min(need_ - have_, bytes.size() - at);
        std::memcpy(held_ + have_, bytes.data() + at, n);
        have_ += n;
        at += n;
        if (have_ == need_) collected();
    }
}

void PixelShapeScan::collected() {
    have_ = 0;
    if (step_ == Step::Signature) {
        step_ = Step::Header;
        need_ = kHeaderBytes;
        return;
    }
    if (step_ == Step::Phys) {
        const std::uint32_t across = bigEndian32(held_), down = bigEndian32(held_ + 4);
        // More pixels per unit across means narrower pixels.
        if (across != 0 && down != 0) shape_ = PixelShape{double(down), double(across)};
        step_ = Step::Done;
        return;
    }
    const std::uint32_t length = bigEndian32(held_);
    const char* type = reinterpret_cast<const char*>(held_ + 4);
    if (std::memcmp(type, "IDAT", 4) == 0) {
        step_ = Step::Done;
    } else if (std::memcmp(type, "pHYs", 4) == 0 && length == kPhysBytes) {
        step_ = Step::Phys;
        need_ = kPhysBytes;
    } else {
        step_ = Step::Skip;
        // The length leaves out the CRC, so a 13-byte chunk skips 17 bytes. Widening first keeps a
        // length near 2^32 from wrapping.
        skip_ = std::uint64_t{length} + kCrcBytes;
    }
}

}  // namespace ds
