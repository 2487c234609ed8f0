// emscripten's C library declares copy_file_range but has no such call. Here
// it fails as on a kernel without it, and the core's whole-file copy goes
// through its buffer instead.
#include <errno.h>
#include <sys/types.h>

extern "C" ssize_t copy_file_range(int, off_t*, int, off_t*, size_t, unsigned) {
    errno = ENOSYS;
    return -1;
}
