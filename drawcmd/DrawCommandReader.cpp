/*
 * Feeds the interpreter characters from the command string, recording in last_ where each one
 * began so that back() can undo a single read.
 */
#include "drawcmd/DrawCommandReader.h"

#include "base/ProgramError.h"

namespace ds {

int DrawCommandReader::next() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
    last_ = pos_;
    if (pos_ >= text_.size()) return kEnd;
    int c = static_cast<unsigned char>(text_[pos_++]);
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

std::string_view DrawCommandReader::takeRaw(std::size_t n) {
    if (text_.size() - pos_ < n) throw ProgramError(kIllegalFunctionCall);
    std::string_view raw = text_.substr(pos_, n);
    pos_ += n;
    // After raw bytes back() does nothing, as no character was returned.
    last_ = pos_;
    return raw;
}

}  // namespace ds
