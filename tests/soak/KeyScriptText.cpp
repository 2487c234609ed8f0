#include "soak/KeyScriptText.h"

#include "host/KeyNames.h"

namespace ds::soak {

std::string keyScriptText(const std::vector<KeyEvent>& keys) {
    std::string text;
    int onLine = 0;
    for (KeyEvent k : keys) {
        // Keys the language cannot name never come from the generator.
        text += tokenForKey(k).value_or("Chr-0");
        text += ++onLine == 16 ? "\n" : " ";
        if (onLine == 16) onLine = 0;
    }
    if (!text.empty() && text.back() == ' ') text.back() = '\n';
    return text;
}

}  // namespace ds::soak
