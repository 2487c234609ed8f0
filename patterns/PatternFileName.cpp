#include "patterns/PatternFileName.h"

#include "base/BasicError.h"
#include "disk/DosName.h"

namespace ds {

std::string patternFileName(const std::string& enteredName) { return enteredName + ".PTN"; }

bool isDiskFileName(const std::string& name) {
    try {
        return !parseDosName(name).isDevice();
    } catch (const BasicError&) {
        return false;
    }
}

}  // namespace ds
