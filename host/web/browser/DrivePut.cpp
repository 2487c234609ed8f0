/*
 * Writes the bytes to a scratch file beside the target, then commits it over the target; on any
 * exception the scratch file is removed.
 */
#include "host/web/browser/DrivePut.h"

#include <system_error>

#include "disk/HostFile.h"

namespace ds {

void putOnDrive(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    const DrivePlace place{file, file, std::filesystem::is_regular_file(file, ec)};
    HostIo io;
    std::filesystem::path written;
    HostFile out = io.createBeside(place, written);
    try {
        io.writeAt(out, 0, bytes.data(), bytes.size());
        io.commitReplacing(out, written, place);
    } catch (...) {
        // The handle is dropped before the file is removed.
        out.reset();
        io.removeQuietly(written);
        throw;
    }
}

}  // namespace ds
