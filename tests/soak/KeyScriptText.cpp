#include "soak/KeyScriptText.h"

#include <map>

#include "host/headless/KeyNames.h"

namespace ds::soak {
namespace {

// Every extended key the script language names, found through the parser's
// own table so that the two never disagree.
std::map<std::uint8_t, std::string> extendedNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 10; ++n)
        for (const char* prefix : {"", "Shift-", "Ctrl-", "Alt-"})
            names.push_back(prefix + std::string("F") + std::to_string(n));
    for (const char* n : {"Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del",
                          "Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End", "Ctrl-PgUp", "Ctrl-PgDn"})
        names.push_back(n);
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string("Alt-") + c);
    for (char c = '0'; c <= '9'; ++c) names.push_back(std::string("Alt-") + c);
    std::map<std::uint8_t, std::string> byScan;
    for (const std::string& n : names)
        if (auto key = keyForName(n); key && key->ch == 0) byScan.emplace(key->scan, n);
    return byScan;
}

std::string nameOf(KeyEvent k) {
    static const std::map<std::uint8_t, std::string> extended = extendedNames();
    if (k.ch == 0) {
        auto it = extended.find(k.scan);
        // Keys the language cannot name never come from the generator.
        return it != extended.end() ? it->second : "Chr-0";
    }
    switch (k.ch) {
        case 13: return "Enter";
        case 27: return "Esc";
        case 9: return "Tab";
        case 8: return "Backspace";
        case 32: return "Space";
        case '"': return "\"\\\"\"";
        case '\\': return "\"\\\\\"";
        default: break;
    }
    if (k.ch > 32 && k.ch < 127) return std::string("\"") + static_cast<char>(k.ch) + "\"";
    return "Chr-" + std::to_string(k.ch);
}

}  // namespace

std::string keyScriptText(const std::vector<KeyEvent>& keys) {
    std::string text;
    int onLine = 0;
    for (KeyEvent k : keys) {
        text += nameOf(k);
        text += ++onLine == 16 ? "\n" : " ";
        if (onLine == 16) onLine = 0;
    }
    if (!text.empty() && text.back() == ' ') text.back() = '\n';
    return text;
}

}  // namespace ds::soak
