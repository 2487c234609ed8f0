/*
 * Translates key names into key events, ignoring case. A table built on the first lookup holds the
 * fixed names; a name not in it is tried as chr- with a decimal character code, and anything else
 * yields nullopt. An event is made from either a character or a scan code, with the other value 0.
 */
#include "host/headless/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

namespace ds {

namespace {

KeyEvent extended(int scan) { return KeyEvent{0, static_cast<std::uint8_t>(scan)}; }
KeyEvent character(int ch) { return KeyEvent{static_cast<std::uint8_t>(ch), 0}; }

// Scan codes of the letter keys, by their place on the keyboard.
int altLetterScan(char letter) {
    static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr int kFirst[] = {0x10, 0x1E, 0x2C};
    for (int r = 0; r < 3; ++r) {
        const auto at = kRows[r].find(letter);
        // Codes run on along a row: d is third in the second row, so 0x1E + 2 = 0x20.
        if (at != std::string_view::npos) return kFirst[r] + static_cast<int>(at);
    }
    return 0;
}

std::unordered_map<std::string, KeyEvent> buildNames() {
    std::unordered_map<std::string, KeyEvent> names;
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        // Each group runs on through ten codes: f10 is 0x44, shift-f10 0x5D, ctrl-f10 0x67,
        // alt-f10 0x71.
        names["f" + n] = extended(0x3B + i - 1);
        names["shift-f" + n] = extended(0x54 + i - 1);
        names["ctrl-f" + n] = extended(0x5E + i - 1);
        names["alt-f" + n] = extended(0x68 + i - 1);
    }
    const std::pair<const char*, int> pad[] = {
        {"up", 0x48},        {"down", 0x50},       {"left", 0x4B},      {"right", 0x4D},
        {"home", 0x47},      {"end", 0x4F},        {"pgup", 0x49},      {"pgdn", 0x51},
        {"ins", 0x52},       {"del", 0x53},        {"ctrl-left", 0x73}, {"ctrl-right", 0x74},
        {"ctrl-home", 0x77}, {"ctrl-end", 0x75},   {"ctrl-pgup", 0x84}, {"ctrl-pgdn", 0x76}};
    for (auto [name, scan] : pad) names[name] = extended(scan);
    for (char c = 'a'; c <= 'z'; ++c) {
        names[std::string("alt-") + c] = extended(altLetterScan(c));
        // ctrl-a is 1 and ctrl-z 26, so ctrl-m equals enter (13) and ctrl-c equals ctrl-break (3).
        names[std::string("ctrl-") + c] = character(c - 'a' + 1);
    }
    for (int d = 1; d <= 9; ++d) names["alt-" + std::to_string(d)] = extended(0x78 + d - 1);
    // The code for 0 follows that of 9, which is 0x80.
    names["alt-0"] = extended(0x81);
    const std::pair<const char*, int> chars[] = {{"enter", 13},    {"esc", 27},   {"tab", 9},
                                                 {"backspace", 8}, {"space", 32}, {"ctrl-break", 3}};
    for (auto [name, ch] : chars) names[name] = character(ch);
    return names;
}

std::optional<KeyEvent> chrKey(std::string_view lower) {
    constexpr std::string_view kPrefix = "chr-";
    if (!lower.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = lower.substr(kPrefix.size());
    // Three digits at most keep the value below 1000, so it cannot overflow; leading zeros pass,
    // chr-065 being 65.
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 255) return std::nullopt;
    return character(value);
}

}  // namespace

std::optional<KeyEvent> keyForName(std::string_view name) {
    static const auto names = buildNames();
    std::string lower(name);
    // tolower is undefined for negative values other than EOF, which a plain char above 0x7F can
    // become; hence unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (auto it = names.find(lower); it != names.end()) return it->second;
    return chrKey(lower);
}

}  // namespace ds
