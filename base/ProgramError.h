#pragma once

#include <stdexcept>
#include <string>

namespace ds {

// Numbered error conditions raised by the service layer.
enum ErrorNumber : int {
    kIllegalFunctionCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kTypeMismatch = 13,
    kFieldOverflow = 50,
    kBadFileNumber = 52,  // also a name no disk file can have
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kFileAlreadyExists = 58,  // also: a file or a link stands where a folder of ours goes
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadRecordNumber = 63,
    kDiskFileRequired = 64,  // a device name where only a disk file will do
    kDirectoryFull = 67,     // no directory entry free, or no file number
    kDeviceUnavailable = 68,
    kDiskWriteProtected = 70,  // also a file or folder that may not be written
    kDiskNotReady = 71,
    kDiskMediaError = 72,
    // The name is taken by something that is not a file: a directory, a
    // pipe, a device, or a link to one of those or to nothing.
    kNotAFile = 75,
    kPathNotFound = 76,
};

// The program's numbered run-time error, raised by the service layer with
// one of the numbers above.
struct ProgramError : std::runtime_error {
    int number;
    explicit ProgramError(int n) : std::runtime_error("error " + std::to_string(n)), number(n) {}
};

}  // namespace ds
