/*
 * Hands out a source's bytes through a one-block buffer. peek and readInto both go through fill,
 * which asks the source only once position_ has reached length_; a read of 0 bytes sets
 * exhausted_, and the source is not asked again.
 */
#include "display/BlockReader.h"

#include <algorithm>
#include <cstring>

namespace ds {

bool BlockReader::fill() {
    if (position_ < length_) return true;
    if (exhausted_) return false;
    // A failed read leaves the reader as it was, so it can be asked again.
    std::size_t got = source_.read(block_.data(), block_.size());
    position_ = 0;
    length_ = got;
    if (got == 0) exhausted_ = true;
    return got > 0;
}

int BlockReader::peek() { return fill() ? block_[position_] : kEnd; }

std::size_t BlockReader::readInto(std::uint8_t* data, std::size_t size) {
    std::size_t copied = 0;
    while (copied < size && fill()) {
        std::size_t n = std::min(size - copied, length_ - position_);
        std::memcpy(data + copied, block_.data() + position_, n);
        position_ += n;
        copied += n;
    }
    return copied;
}

std::size_t MemorySource::read(std::uint8_t* data, std::size_t size) {
    // position_ never passes size_, so the subtraction can't wrap; at the end n is 0.
    std::size_t n = std::min(size, size_ - position_);
    if (n) std::memcpy(data, data_ + position_, n);
    position_ += n;
    return n;
}

}  // namespace ds
