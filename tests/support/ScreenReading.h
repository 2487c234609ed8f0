#pragma once

#include <string>

#include "machine/Machine.h"

namespace ds {

// The 80 characters of one TextScreen row.
inline std::string textRow(const Machine& m, int row) {
    std::string s;
    for (int c = 1; c <= kTextColumns; ++c) s += static_cast<char>(m.display.text.at(row, c).ch);
    return s;
}

// What a row shows, without the blanks on its right.
inline std::string trimmedRow(const Machine& m, int row) {
    std::string s = textRow(m, row);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace ds
