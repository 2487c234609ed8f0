#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "convert/Images.h"

namespace ds {

// Finds the pixel shape a PNG's pHYs chunk records while the file's bytes go
// past, in pieces of any size, so that a PNG read as a stream needs no copy
// of its chunks. Only chunks before the image data count.
class PixelShapeScan {
public:
    // The next bytes of the file, from its signature on.
    void feed(std::span<const std::uint8_t> bytes);
    // Square until a pHYs chunk with both lengths set has gone past.
    PixelShape shape() const { return shape_; }

private:
    enum class Step { Signature, Header, Skip, Phys, Done };
    void collected();

    Step step_ = Step::Signature;
    std::uint8_t held_[9]{};
    std::size_t have_ = 0, need_ = 8;
    std::uint64_t skip_ = 0;
    PixelShape shape_;
};

}  // namespace ds
