#pragma once

#include <string>

namespace ds {

// A file name as the program types it: an optional drive letter, a base name
// of up to 8 characters and an extension of up to 3, letters as typed.
struct DosName {
    char drive = 0;         // 'A'..'Z', or 0 for the default drive
    std::string base;       // 1..8 characters
    std::string extension;  // 0..3 characters
    std::string device;     // set instead of the rest for "LPT1:" and the like

    bool isDevice() const { return !device.empty(); }
    // BASE or BASE.EXT, letters as typed.
    std::string fileName() const;
};

// Splits and checks a name; error 52 for a name no disk file can have.
// A colon after more than one character makes a device name, which the
// caller refuses with the error its operation calls for.
DosName parseDosName(const std::string& text);

// True when two file names are the same name on a disk (letters match in
// either case).
bool sameDosFileName(const std::string& a, const std::string& b);

}  // namespace ds
