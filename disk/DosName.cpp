#include "disk/DosName.h"

#include <cstring>

#include "base/ProgramError.h"

namespace ds {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Characters that cannot be part of a name on the disk. Besides the control
// characters these are the ones the host would read as paths, wildcards or
// quoting, and bytes outside ASCII, which have no agreed host spelling.
bool refusedInName(char ch) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7F) return true;
    return std::strchr(" \"*/:<>?\\|", ch) != nullptr;
}

void refuseBadCharacters(const std::string& part) {
    for (char c : part)
        if (refusedInName(c)) throw ProgramError(kBadFileNumber);
}

}  // namespace

std::string DosName::fileName() const { return extension.empty() ? base : base + "." + extension; }

DosName parseDosName(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20) throw ProgramError(kBadFileNumber);
    DosName name;
    std::string rest = text;
    auto colon = rest.find(':');
    if (colon != std::string::npos && colon >= 2) {
        refuseBadCharacters(rest.substr(0, colon));
        name.device = rest.substr(0, colon);
        return name;
    }
    if (colon == 1) {
        if (!isAsciiLetter(rest[0])) throw ProgramError(kBadFileNumber);
        name.drive = upper(rest[0]);
        rest.erase(0, 2);
    }
    if (rest.empty() || rest[0] == '.') throw ProgramError(kBadFileNumber);

    auto dot = rest.find('.');
    if (dot == std::string::npos) {
        // A long name without a dot runs on into the extension positions.
        name.base = rest.substr(0, kBaseLength);
        if (rest.size() > kBaseLength) name.extension = rest.substr(kBaseLength, kExtensionLength);
    } else {
        if (dot > kBaseLength) throw ProgramError(kBadFileNumber);
        name.base = rest.substr(0, dot);
        name.extension = rest.substr(dot + 1, kExtensionLength);
    }
    refuseBadCharacters(name.base);
    for (char c : name.extension)
        if (c == '.' || refusedInName(c)) throw ProgramError(kBadFileNumber);
    return name;
}

bool sameDosFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

}  // namespace ds
