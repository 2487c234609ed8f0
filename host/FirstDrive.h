#pragma once

#include <filesystem>

namespace ds {

// A drive the program has just made gets a blank DEFAULT.PIC (the page of a
// fresh start, as F2 saves it), so that Enter at every start-up question
// opens a page instead of bringing the dialog back. False when it cannot be
// written; the drive is usable all the same.
bool startNewDrive(const std::filesystem::path& drive);

}  // namespace ds
