#pragma once

#include <string>

namespace ds {

// The name of a pattern file: the typed name with ".PTN" appended.
std::string patternFileName(const std::string& enteredName);

// True when a disk file can have this name. A typed name of nine or ten
// characters, or none at all, makes one that no disk file can have.
bool isDiskFileName(const std::string& name);

}  // namespace ds
