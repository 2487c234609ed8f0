#pragma once

#include <string>

#include "host/sdl/SdlOptions.h"

namespace ds {

struct DesktopArguments {
    SdlOptions window;
    std::string record, play;
    double speed = 0;     // 0: not given
    std::string picture;  // PATH/NAME.PIC to open, or empty
    bool noExtras = false;
    bool extras = true;  // decided once the script to play is read
};

enum class DesktopRequest { Run, Help, Version, Wrong };

// What the command line asks for; `arguments` holds its options when that
// is to run. The usage and the help are the program's own texts.
[[nodiscard]] DesktopRequest parseDesktopArguments(int argc, char** argv, DesktopArguments& arguments);

extern const char* const kDesktopUsage;
extern const char* const kDesktopHelp;

}  // namespace ds
