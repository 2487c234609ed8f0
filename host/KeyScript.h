#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Key.h"

namespace ds {

// A key script that cannot be read; names the line (from 1) and the token
// (empty when the whole line is at fault). The message shows the token in
// printable characters only.
struct KeyScriptError : std::runtime_error {
    KeyScriptError(int line, std::string token, const std::string& reason);
    int line;
    std::string token;
};

// A first line that turns the program's extras on for the run of the
// script; to any other reader it is a comment.
inline constexpr std::string_view kExtrasLine = ";! extras";

inline constexpr long kMaxKeyRepeat = 10'000'000;
// The most keys one script may press: a few lines of big repeats must not
// ask for gigabytes.
inline constexpr long kMaxScriptKeys = 10'000'000;

// A line may be this long; a script is read a line at a time, so that its
// text costs no more memory than this, whatever its size.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// Reads a key script fed in pieces of any size. Throws KeyScriptError for
// the first token (or line) it cannot read.
class KeyScriptReader {
public:
    void feed(std::string_view bytes);
    // The keys of the whole script, in order, once all of it was fed.
    std::vector<KeyEvent> finish();
    // Whether the first line was kExtrasLine.
    bool extras() const { return extras_; }

private:
    void parseLine(std::string_view line);
    void keep(std::string_view part);

    std::string pending_;  // the start of a line whose end has not come yet
    int line_ = 1;
    std::vector<KeyEvent> keys_;
    bool extras_ = false;
};

// Turns a key script into the keys it presses, in order. Throws
// KeyScriptError for the first token it cannot read.
std::vector<KeyEvent> parseKeyScript(std::string_view script);

}  // namespace ds
