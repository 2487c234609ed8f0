#pragma once

#include <cstddef>
#include <string>

namespace ds {

// A blank or "-", then the digits.
std::string numberToText(double value);
// Lenient conversion of typed text; error 6 when too large.
double textToNumber(const std::string& text);
// Nearest 16-bit integer, halves away from zero; error 6 outside the range.
int nearestInteger(double value);
// The text of a right-aligned "###" or "##" field ("%" in front when too wide).
std::string formatField(const std::string& field, int value);

// Room formatFieldInto needs; fields wider than kMaxFieldWidth raise error 5.
inline constexpr std::size_t kMaxFieldWidth = 16;
inline constexpr std::size_t kFieldTextCapacity = 32;
// formatField without allocating: writes into out, returns the length.
std::size_t formatFieldInto(const std::string& field, int value, char* out);

}  // namespace ds
