#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ds {

// Bytes of unknown origin made safe to show on a terminal: printable ASCII
// and well-formed UTF-8 letters stay, control characters, invalid UTF-8 and
// the characters that reorder or hide text become \xNN escapes. At most
// `maxBytes` of the input are shown; "..." marks the cut.
std::string printableText(std::string_view bytes, std::size_t maxBytes);

}  // namespace ds
