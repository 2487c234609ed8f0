#include "disk/WholeFileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

namespace ds {
namespace {

// Copies bytes [at, end) by the kernel where it can, else through a buffer.
int copyRange(int from, int to, off_t at, off_t end) {
    bool kernel = true;
    std::vector<char> buffer;
    while (at < end) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(end - at, 1 << 20));
        if (kernel) {
            off_t in = at, out = at;
            const ssize_t n = ::copy_file_range(from, &in, to, &out, want, 0);
            if (n > 0) {
                at += n;
                continue;
            }
            if (n == 0) return 0;  // the file ended early: it shrank under us
            if (errno == EINTR) continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return errno;
            kernel = false;
        }
        buffer.resize(1 << 16);
        const ssize_t n = ::pread(from, buffer.data(), std::min(want, buffer.size()), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        for (ssize_t put = 0; put < n;) {
            const ssize_t w = ::pwrite(to, buffer.data() + put, static_cast<std::size_t>(n - put), at + put);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return errno;
            put += w;
        }
        at += n;
    }
    return 0;
}

// Where the data of a file goes on from `at`, and where the hole after it
// begins; without holes known to the host, all of it is data.
struct Extent {
    off_t data, hole;
    bool none;  // only a hole is left
};

Extent nextExtent(int fd, off_t at, off_t end) {
#ifdef SEEK_DATA
    const off_t data = ::lseek(fd, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) return {at, end, true};
    if (data >= 0) {
        const off_t hole = ::lseek(fd, data, SEEK_HOLE);
        return {data, hole < 0 || hole > end ? end : hole, false};
    }
#endif
    (void)fd;
    return {at, end, false};
}

}  // namespace

int copyWholeFile(int from, int to) noexcept {
    struct stat st {};
    if (::fstat(from, &st) != 0) return errno;
    const off_t end = st.st_size;
    // Whatever `to` held goes first, so that its old bytes do not show
    // through the holes.
    if (::ftruncate(to, 0) != 0) return errno;
    for (off_t at = 0; at < end;) {
        const Extent next = nextExtent(from, at, end);
        if (next.none) break;
        if (int err = copyRange(from, to, next.data, next.hole)) return err;
        at = next.hole;
    }
    if (::ftruncate(to, end) != 0) return errno;
    return 0;
}

}  // namespace ds
