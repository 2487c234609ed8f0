// Shared by the raster fuzz targets: reading the input, running a primitive
// and watching every byte it must leave alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/ProgramError.h"
#include "raster/DisplayState.h"

namespace ds::fuzzing {

// Stops the run so that the fuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "raster fuzz: %s\n", what);
    std::abort();
}

inline void require(bool ok, const char* what) {
    if (!ok) fail(what);
}

// Reads the input front to back, little-endian; zero past its end.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int16_t int16() { return static_cast<std::int16_t>(bits(2)); }
    std::int32_t int32() { return static_cast<std::int32_t>(bits(4)); }
    float single() {
        const std::uint32_t b = bits(4);
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }
    std::size_t left() const { return size_ - pos_; }

private:
    std::uint32_t bits(int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return v;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The watching and the setting up below run over every byte of the page for
// every input: without coverage feedback (the fuzzer learns from the
// primitives, not from these loops) and on raw bytes (the library's checked
// indexing would cost more than the primitive).
// Not inlined, or the caller's hooks would come back with the loop.
#define DS_FUZZ_PLAIN __attribute__((no_sanitize("coverage"), noinline))

// The pixels of a Canvas on its raw bytes, for the pixel-by-pixel rules the
// targets hold the primitives to; a call costs no more than the bit it sets
// (the address arithmetic written out: a call into the Canvas's own would
// not be inlined here, and would bring its hooks).
#define DS_FUZZ_PIXEL __attribute__((no_sanitize("coverage", "address", "undefined"), always_inline)) inline
// A loop that sets up a page or works out a rule on one, pixel by pixel
// within bounds it keeps itself: without hooks, and without the sanitizers'
// checks at every pixel, which would cost more than the primitive.
#define DS_FUZZ_RULE __attribute__((no_sanitize("coverage", "address", "undefined"), noinline))
class PlainPixels {
public:
    explicit PlainPixels(Canvas& c) : bytes_(c.bytes.data()) {}
    DS_FUZZ_PIXEL void setPixel(int x, int y, bool lit) {
        std::uint8_t& b = at(x, y);
        b = lit ? static_cast<std::uint8_t>(b | mask(x)) : static_cast<std::uint8_t>(b & ~mask(x));
    }
    DS_FUZZ_PIXEL void invertPixel(int x, int y) { at(x, y) ^= mask(x); }

private:
    DS_FUZZ_PIXEL std::uint8_t& at(int x, int y) {
        return bytes_[kBankSize * (y & 1) + kBytesPerRow * (y >> 1) + (x >> 3)];
    }
    DS_FUZZ_PIXEL static std::uint8_t mask(int x) { return static_cast<std::uint8_t>(0x80u >> (x & 7)); }

    std::uint8_t* bytes_;
};

// A deterministic mix of lit and black pixels over the displayed bytes,
// eight at a time (8000 is a multiple of 8).
DS_FUZZ_RULE inline void scramblePage(Canvas& c, std::uint32_t seed) {
    std::uint8_t* const bytes = c.bytes.data();
    std::uint64_t state = seed;
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < kDisplayedBankBytes; i += 8) {
            std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            z ^= z >> 31;
            std::memcpy(bytes + bank * kBankSize + i, &z, sizeof z);
        }
}

// A graphics page on the heap, so that the address sanitizer sees a write
// past the whole state. The bytes no primitive may write are watched: the
// hidden tail of each bank, and every byte of the state outside the Canvas,
// LastPoint and the change counter.
class GuardedPage {
public:
    static constexpr std::uint8_t kGuardByte = 0xA5;

    GuardedPage() : d_(std::make_unique<DisplayState>()) { d_->mode = ScreenMode::Graphics; }

    DisplayState& display() { return *d_; }
    Canvas& canvas() { return d_->canvas; }

    // Call once the page is drawn, before the primitive runs.
    DS_FUZZ_PLAIN void arm() {
        for (int bank = 0; bank < 2; ++bank)
            std::memset(d_->canvas.bytes.data() + bank * kBankSize + kDisplayedBankBytes, kGuardByte,
                        kBankSize - kDisplayedBankBytes);
        outside_ = outsideBytes();
    }

    // Runs `draw` on the armed page, then checks the watched bytes, whether
    // it returned or raised an error. Gives the error's number, 0 for none.
    template <class Draw>
    int run(Draw&& draw) {
        int error = 0;
        try {
            draw(*d_);
        } catch (const ProgramError& e) {
            error = e.number;
        }
        check();
        return error;
    }

    DS_FUZZ_PLAIN void check() const {
        const std::uint8_t* const bytes = d_->canvas.bytes.data();
        bool hiddenKept = true;
        for (int bank = 0; bank < 2; ++bank)
            for (int i = kDisplayedBankBytes; i < kBankSize; ++i)
                hiddenKept &= bytes[bank * kBankSize + i] == kGuardByte;
        require(hiddenKept, "a hidden byte of the Canvas was written");
        require(outsideKept(), "a byte of the state outside the Canvas was written");
    }

private:
    // Calls `f(begin, end)` for each run of the state's bytes outside the
    // Canvas, LastPoint and the change counter, in order.
    template <class F>
    void forEachOutsideRun(F&& f) const {
        const auto* base = reinterpret_cast<const std::uint8_t*>(d_.get());
        auto range = [](const auto& member) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(&member);
            return std::pair{p, p + sizeof member};
        };
        std::array skipped{range(d_->canvas), range(d_->lastPoint), range(d_->generation)};
        std::sort(skipped.begin(), skipped.end());
        const std::uint8_t* from = base;
        for (const auto& [begin, end] : skipped) {
            f(from, begin);
            from = end;
        }
        f(from, base + sizeof(DisplayState));
    }

    DS_FUZZ_PLAIN std::vector<std::uint8_t> outsideBytes() const {
        std::vector<std::uint8_t> v;
        forEachOutsideRun([&](const std::uint8_t* begin, const std::uint8_t* end) { v.insert(v.end(), begin, end); });
        return v;
    }

    // Whether those bytes are still as they were when the page was armed.
    DS_FUZZ_PLAIN bool outsideKept() const {
        bool kept = true;
        std::size_t at = 0;
        forEachOutsideRun([&](const std::uint8_t* begin, const std::uint8_t* end) {
            const auto n = static_cast<std::size_t>(end - begin);
            kept = kept && std::memcmp(outside_.data() + at, begin, n) == 0;
            at += n;
        });
        return kept;
    }

    std::unique_ptr<DisplayState> d_;
    std::vector<std::uint8_t> outside_;
};

}  // namespace ds::fuzzing
