/*
 * Hands out PNG bytes in order from memory or a descriptor; reaching the end is a short count, not
 * a failure.
 */
#include "convert/PngByteSource.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ds {

bool MemoryPngSource::read(std::uint8_t* into, std::size_t size, std::size_t& got, int&) noexcept {
    got = std::min(size, bytes_.size() - at_);
    std::memcpy(into, bytes_.data() + at_, got);
    at_ += got;
    return true;
}

bool FilePngSource::read(std::uint8_t* into, std::size_t size, std::size_t& got, int& error) noexcept {
    got = 0;
    while (got < size) {
        // One call may bring fewer bytes than asked, so reading goes on until the buffer is full
        // or 0 marks the end.
        const ssize_t n = ::read(fd_, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace ds
