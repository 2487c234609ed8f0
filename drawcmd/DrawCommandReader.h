#pragma once

#include <cstddef>
#include <string_view>

namespace ds {

// Walks a command string the way the interpreter reads it: blanks and ";"
// are skipped and lower-case letters fold to capitals, except for the raw
// bytes of a variable reference.
class DrawCommandReader {
public:
    static constexpr int kEnd = -1;

    explicit DrawCommandReader(std::string_view text) : text_(text) {}

    int next();
    // The character last returned by next() is read again.
    void back() { pos_ = last_; }
    // Raw end test: nothing at all follows, not even a blank.
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next n bytes as they stand; error 5 when fewer remain.
    std::string_view takeRaw(std::size_t n);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t last_ = 0;
};

inline bool isCommandLetter(int c) { return c >= 'A' && c <= 'Z'; }
inline bool isDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace ds
