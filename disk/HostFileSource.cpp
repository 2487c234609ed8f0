/*
 * Hands out a file's bytes from memory; the step comes before anything changes, so after it fails
 * the same bytes are served next.
 */
#include <algorithm>

#include "disk/OpenFile.h"

namespace ds {

std::size_t HostFileSource::read(std::uint8_t* data, std::size_t size) {
    io_.step(HostOperation::Read);
    if (!loaded_) {
        bytes_ = io_.readWhole(file_, limit_);
        loaded_ = true;
    }
    const std::size_t n = std::min(size, bytes_.size() - position_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n, data);
    position_ += n;
    return n;
}

}  // namespace ds
