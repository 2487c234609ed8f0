#include "disk/HostErrors.h"

#include <cerrno>

#include "base/ProgramError.h"

namespace ds {
namespace {

bool writes(HostOperation op) {
    return op == HostOperation::Create || op == HostOperation::Write || op == HostOperation::Commit;
}

}  // namespace

int errorNumberFor(HostOperation op, int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kDiskFull;
        case EROFS: return kDiskWriteProtected;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            // A file we may not read is as good as absent to the program; one we
            // may not write is a protected disk.
            return writes(op) ? kDiskWriteProtected : kFileNotFound;
        case ENOENT: return op == HostOperation::Open ? kFileNotFound : kPathNotFound;
        case ENOTDIR: return kPathNotFound;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
        case ETIMEDOUT:
        case EHOSTDOWN:
        case ENOTCONN:
        case ESTALE: return kDiskNotReady;
        case EIO: return op == HostOperation::Write ? kDeviceIoError : kDiskMediaError;
        case ENAMETOOLONG:
        case EILSEQ:
        case EINVAL: return kBadFileNumber;
        case EMFILE:
        case ENFILE: return kDirectoryFull;
        default: return kDiskMediaError;
    }
}

void raiseHostError(HostOperation op, int err) { throw ProgramError(errorNumberFor(op, err)); }

}  // namespace ds
