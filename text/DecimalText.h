#pragma once

#include <string>

namespace ds {

// Room writeShortestDecimal needs: 17 digits, a point and "e-308" at most,
// since the plain form is taken only where it is not longer.
inline constexpr int kShortestDecimalRoom = 32;

// The shortest decimal text of a finite value >= 0 that reads back as
// exactly that value, as std::to_chars(first, last, value) writes it: plain
// digits or with an exponent ("1.5e-05"), whichever is shorter; the plain
// form where the two are as long. Returns the end of the text.
char* writeShortestDecimal(char* out, double value);

struct DecimalValue {
    double value = 0;
    // Beyond the range of a double: too large, or too small to be told
    // from zero; `value` then says nothing.
    bool outOfRange = false;
};

// A text of digits with an optional point and exponent ("0123.4e-5"), read
// as std::from_chars reads it: the nearest double.
DecimalValue readDecimalText(const std::string& text);

// The two built on printf and strtod alone. Where the C++ library has no
// floating-point std::to_chars and std::from_chars, the two above are these;
// elsewhere the tests hold these to the library's results.
char* portableShortestDecimal(char* out, double value);
DecimalValue portableReadDecimal(const std::string& text);

}  // namespace ds
