/*
 * Builds pattern file names, and judges a name by whether parseDosName throws a ProgramError on
 * it.
 */
#include "patterns/PatternFileName.h"

#include "base/ProgramError.h"
#include "disk/DosName.h"

namespace ds {

std::string patternFileName(const std::string& enteredName) { return enteredName + ".PTN"; }

bool isBadFileName(const std::string& name) {
    try {
        (void)parseDosName(name);
        return false;
    } catch (const ProgramError&) {
        return true;
    }
}

}  // namespace ds
