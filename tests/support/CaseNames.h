#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace ds::testing {

// A parameterised test's name made from the words describing its case:
// "Shift-Up is still Up" gives Shift_Up_is_still_Up, "keypad ." keypad_Dot.
// The name says the case in the test list, the same in every build, where
// the parameter's bytes would not.
inline std::string caseName(std::string_view words) {
    std::istringstream in{std::string(words)};
    std::string name, token;
    while (in >> token) {
        std::string part;
        if (token == ".")
            part = "Dot";
        else if (token == "+")
            part = "Plus";
        else if (token == "-")
            part = "Minus";
        else
            for (unsigned char c : token) {
                if (std::isalnum(c))
                    part += static_cast<char>(c);
                else if (!part.empty() && part.back() != '_')
                    part += '_';
            }
        while (!part.empty() && part.back() == '_') part.pop_back();
        if (part.empty()) continue;
        if (!name.empty()) name += '_';
        name += part;
    }
    return name;
}

}  // namespace ds::testing
