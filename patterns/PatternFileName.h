#pragma once

#include <string>

namespace ds {

// The name of a pattern file: the typed name with ".PTN" appended.
std::string patternFileName(const std::string& enteredName);

// True when no file can have this name, on a disk or on a device: a typed
// name of nine or ten characters, none at all, or one with a control
// character in it.
bool isBadFileName(const std::string& name);

}  // namespace ds
