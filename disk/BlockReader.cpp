/*
 * Hands out a source's bytes through a window that is refilled block by block. peek and readInto
 * both go through fill, which asks the source only once position_ reaches the end of window_.
 * advance() checks nothing, so it must follow a peek that gave a byte.
 */
#include "disk/BlockReader.h"

#include <algorithm>
#include <cstring>

#include "base/ProgramError.h"

namespace ds {

bool BlockReader::fill() {
    if (position_ < window_.size()) return true;
    if (exhausted_) return false;
    if (overLimit_) throw ProgramError(kInputPastEnd);
    std::uint8_t block[kBlockSize];
    // A failed read changes nothing, so it can be asked again.
    std::size_t got = source_.read(block, kBlockSize);
    if (got == 0) {
        exhausted_ = true;
        return false;
    }
    // taken_ never exceeds limit_, so this subtraction cannot wrap.
    if (got > limit_ - taken_) {
        overLimit_ = true;
        throw ProgramError(kInputPastEnd);
    }
    taken_ += got;
    // After a mark the blocks pile up behind it instead, so rewind needs only position_ = 0.
    if (!keeping_) {
        window_.clear();
        position_ = 0;
    }
    window_.insert(window_.end(), block, block + got);
    return true;
}

int BlockReader::peek() { return fill() ? window_[position_] : kEnd; }

std::size_t BlockReader::readInto(std::uint8_t* data, std::size_t size) {
    std::size_t copied = 0;
    while (copied < size && fill()) {
        std::size_t n = std::min(size - copied, window_.size() - position_);
        std::memcpy(data + copied, window_.data() + position_, n);
        position_ += n;
        copied += n;
    }
    return copied;
}

void BlockReader::mark() {
    window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = 0;
    keeping_ = true;
}

std::size_t MemorySource::read(std::uint8_t* data, std::size_t size) {
    std::size_t n = std::min(size, size_ - position_);
    // memcpy must not be given a null pointer, even for zero bytes.
    if (n) std::memcpy(data, data_ + position_, n);
    position_ += n;
    return n;
}

}  // namespace ds
