#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Key.h"

namespace ds {

// A key script that cannot be read; names the line (from 1) and the token.
struct KeyScriptError : std::runtime_error {
    KeyScriptError(int line, std::string token, const std::string& reason);
    int line;
    std::string token;
};

inline constexpr long kMaxKeyRepeat = 10'000'000;
// The most keys one script may press: a few lines of big repeats must not
// ask for gigabytes.
inline constexpr long kMaxScriptKeys = 10'000'000;

// Turns a key script into the keys it presses, in order. Throws
// KeyScriptError for the first token it cannot read.
std::vector<KeyEvent> parseKeyScript(std::string_view script);

}  // namespace ds
