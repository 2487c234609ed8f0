#pragma once

#include <string>

#include "editor/Editor.h"

namespace ds {

// How the file part of a pattern dialog ended: done (written, read, or
// given up after a device error), or asking for the name again after a
// device error at the first open.
enum class PatternFileEnd { Done, AskAgain };

// Writes the 4000 words of the PatternImage as 2-byte records 1-4000 of
// the file, created if missing; an existing file is replaced by a copy with
// the records written over it (its bytes past them kept) and kept as a
// previous version. A device error at a record ends the writing, and the
// file stays as it was.
PatternFileEnd writePatternFile(Editor& e, const std::string& fileName);

// Reads records 1-4000 of an existing file into the PatternImage; a record
// past the end of the file reads as 0. The file is first opened for input,
// so that a missing file is reported (by the error trap) and not created. A
// device error at one record leaves that word as the record buffer holds it
// and the reading goes on; one at the open for records gives the load up
// with the PatternImage unchanged.
PatternFileEnd readPatternFile(Editor& e, const std::string& fileName);

}  // namespace ds
