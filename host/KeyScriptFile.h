#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Key.h"

namespace ds {

// A key script file that cannot be read at all; what() gives the reason.
struct KeyScriptUnreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads and parses the key script at `path` ("-" is standard input) a piece
// at a time. Throws KeyScriptUnreadable, or KeyScriptError for its text.
std::vector<KeyEvent> readKeyScript(const std::string& path);
// The same, and whether the script's first line turns the extras on.
std::vector<KeyEvent> readKeyScript(const std::string& path, bool& extras);

}  // namespace ds
