#include "host/PrintableText.h"

#include <cstdio>
#include <optional>

#include "host/Cp437.h"

namespace ds {
namespace {

// Control characters of the second range, and the ones that change the
// direction or the look of the text around them.
bool isFormatControl(char32_t cp) {
    return (cp >= 0x80 && cp < 0xA0) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
        out += escape;
    }
}

}  // namespace

std::string printableText(std::string_view bytes, std::size_t maxBytes) {
    const std::string_view shown = bytes.substr(0, maxBytes);
    std::string out;
    for (std::size_t pos = 0; pos < shown.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> cp = decodeUtf8(shown, pos);
        const std::string_view character = shown.substr(start, pos - start);
        if (cp && *cp >= 0x20 && *cp != 0x7F && !isFormatControl(*cp))
            out += character;
        else
            appendEscaped(out, character);
    }
    if (bytes.size() > maxBytes) out += "...";
    return out;
}

}  // namespace ds
