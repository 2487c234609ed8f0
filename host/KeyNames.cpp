/*
 * Translates between key events and the words that stand for them in a script. One table of named
 * keys, built on first use, serves both directions: keyForName() searches it by lower-case name
 * and tokenForKey() by the packed event. Characters without a name fall back on a quoted form or
 * on Chr-N, and pointer events take a path of their own because their position is not in the
 * table. The order of the table matters, as the first name for an event is the one written.
 */
#include "host/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/Cp437.h"
#include "raster/Canvas.h"

namespace ds {

namespace {

KeyEvent extended(int scan) { return KeyEvent{0, static_cast<std::uint8_t>(scan)}; }
KeyEvent character(int ch) { return KeyEvent{static_cast<std::uint8_t>(ch), 0}; }

struct NamedKey {
    std::string name;
    KeyEvent key;
};

// Scan codes of the letter keys, by their place on the keyboard.
int altLetterScan(char letter) {
    static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr int kFirst[] = {0x10, 0x1E, 0x2C};
    for (int r = 0; r < 3; ++r) {
        const auto at = kRows[r].find(letter);
        if (at != std::string_view::npos) return kFirst[r] + static_cast<int>(at);
    }
    return 0;
}

// Every named key, in the spelling a recording writes. Where two names give
// the same key (Ctrl-M is Enter), the first one is written.
std::vector<NamedKey> buildTable() {
    std::vector<NamedKey> t;
    for (int i = 1; i <= 10; ++i) t.push_back({"F" + std::to_string(i), extended(0x3B + i - 1)});
    for (int i = 1; i <= 10; ++i) t.push_back({"Shift-F" + std::to_string(i), extended(0x54 + i - 1)});
    for (int i = 1; i <= 10; ++i) t.push_back({"Ctrl-F" + std::to_string(i), extended(0x5E + i - 1)});
    for (int i = 1; i <= 10; ++i) t.push_back({"Alt-F" + std::to_string(i), extended(0x68 + i - 1)});
    const std::pair<const char*, int> pad[] = {{"Up", 0x48},         {"Down", 0x50},      {"Left", 0x4B},
                                               {"Right", 0x4D},      {"Home", 0x47},      {"End", 0x4F},
                                               {"PgUp", 0x49},       {"PgDn", 0x51},      {"Ins", 0x52},
                                               {"Del", 0x53},        {"Ctrl-Left", 0x73}, {"Ctrl-Right", 0x74},
                                               {"Ctrl-Home", 0x77},  {"Ctrl-End", 0x75},  {"Ctrl-PgUp", 0x84},
                                               {"Ctrl-PgDn", 0x76},  {"Shift-Tab", 0x0F}, {"Alt-Minus", 0x82},
                                               {"Alt-Equals", 0x83}, {"Ctrl-@", 0x03},    {"Close", kCloseRequestScan}};
    for (auto [name, scan] : pad) t.push_back({name, extended(scan)});
    // Setting bit 0x20 makes the letter small, as altLetterScan() knows small letters only.
    for (char c = 'A'; c <= 'Z'; ++c)
        t.push_back({std::string("Alt-") + c, extended(altLetterScan(static_cast<char>(c | 0x20)))});
    for (int d = 1; d <= 9; ++d) t.push_back({"Alt-" + std::to_string(d), extended(0x78 + d - 1)});
    // Apart from the loop because 0 comes after 9 on the keyboard: 0x78 + 9 = 0x81.
    t.push_back({"Alt-0", extended(0x81)});
    const std::pair<const char*, int> chars[] = {
        {"Enter", 13}, {"Esc", 27}, {"Tab", 9}, {"Backspace", 8}, {"Space", 32}};
    // These must come before the Ctrl letters, which repeat four of the codes: 8, 9, 13 and 27 is
    // the exception that no letter reaches. Enter is thus written for 13, not Ctrl-M.
    for (auto [name, ch] : chars) t.push_back({name, character(ch)});
    for (char c = 'A'; c <= 'Z'; ++c) t.push_back({std::string("Ctrl-") + c, character(c - 'A' + 1)});
    // Ctrl-C has already claimed code 3, so this name is understood when read but never written.
    t.push_back({"Ctrl-Break", character(3)});
    return t;
}

const std::vector<NamedKey>& table() {
    static const std::vector<NamedKey> t = buildTable();
    return t;
}

std::string lowerCase(std::string_view s) {
    std::string lower(s);
    // The character goes in as unsigned because std::tolower() is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Expects the name in lower case already. At most three digits are taken, so the value cannot
// overflow before the test against 255; "chr-065" gives 65 and "chr-256" nothing.
std::optional<KeyEvent> chrKey(std::string_view lower) {
    constexpr std::string_view kPrefix = "chr-";
    if (!lower.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = lower.substr(kPrefix.size());
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 255) return std::nullopt;
    return character(value);
}

// A character that reads as itself in quotes: the printable ones, and those
// of the upper half whose Unicode form comes back as the same code.
std::optional<std::string> quotedCharacter(std::uint8_t ch) {
    // The quote and the backslash have a meaning inside quotes, so a backslash goes before them.
    if (ch == '"' || ch == '\\') return std::string("\"\\") + static_cast<char>(ch) + '"';
    if (ch > 32 && ch < 127) return std::string("\"") + static_cast<char>(ch) + '"';
    if (ch < 128) return std::nullopt;
    const char32_t cp = cp437ToUnicode(ch);
    if (unicodeToCp437(cp) != ch) return std::nullopt;
    std::string token = "\"";
    appendUtf8(token, cp);
    return token + '"';
}

// Puts both codes into one map key: Enter is 0x0D00 and F1 is 0x003B. A pointer's position is not
// part of it.
std::uint16_t packed(KeyEvent k) { return static_cast<std::uint16_t>(k.ch << 8 | k.scan); }

}  // namespace

std::optional<KeyEvent> keyForName(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string, KeyEvent> m;
        for (const NamedKey& n : table()) m.emplace(lowerCase(n.name), n.key);
        return m;
    }();
    const std::string lower = lowerCase(name);
    if (auto it = byName.find(lower); it != byName.end()) return it->second;
    return chrKey(lower);
}

bool isPointName(std::string_view word) { return lowerCase(word) == lowerCase(kPointName); }

std::optional<KeyEvent> pointOnPage(long x, long y) {
    // The range is tested while the values are still long, so the casts to int below lose nothing.
    if (x < 0 || x >= kPageWidth || y < 0 || y >= kPageHeight) return std::nullopt;
    return pointEvent(Point{static_cast<int>(x), static_cast<int>(y)});
}

std::optional<std::string> tokenForKey(KeyEvent key) {
    // Pointer events must be caught before the table is searched, since packed() would leave out
    // their position.
    if (key.isPoint()) {
        if (!pointOnPage(key.x, key.y)) return std::nullopt;
        return std::string(kPointName) + " " + std::to_string(key.x) + " " + std::to_string(key.y);
    }
    static const auto byKey = [] {
        std::map<std::uint16_t, std::string> m;
        for (const NamedKey& n : table()) m.emplace(packed(n.key), n.name);  // the first name stays
        return m;
    }();
    if (auto it = byKey.find(packed(key)); it != byKey.end()) return it->second;
    // A scan code that the table lacks has no spelling; only plain characters go on to the quoted
    // and numbered forms.
    if (key.scan != 0) return std::nullopt;
    if (auto quoted = quotedCharacter(key.ch)) return quoted;
    return "Chr-" + std::to_string(key.ch);
}

}  // namespace ds
