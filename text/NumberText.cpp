/*
 * Writes numbers as text and rounds doubles to integers in the 16-bit range. The text is built in
 * fixed local buffers without a terminating null, so the end pointer or length decides where it
 * stops. Both field functions share one layout routine, which checks the field before it writes
 * anything.
 */
#include "text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "base/ProgramError.h"
#include "text/DecimalText.h"

namespace ds {
namespace {

// Integral values below this print as plain digits, never in exponent form.
constexpr double kPlainDigitsLimit = 1e15;

}  // namespace

std::string numberToText(double value) {
    char buffer[1 + kShortestDecimalRoom];
    buffer[0] = value < 0 ? '-' : ' ';
    double magnitude = std::fabs(value);
    char* end;
    if (magnitude < kPlainDigitsLimit && magnitude == std::floor(magnitude)) {
        // The cast is exact, since the magnitude is whole and below 1e15.
        end = std::to_chars(buffer + 1, buffer + sizeof buffer, static_cast<long long>(magnitude)).ptr;
    } else {
        end = writeShortestDecimal(buffer + 1, magnitude);
        for (char* p = buffer + 1; p < end; ++p)
            if (*p == 'e') *p = 'E';
    }
    return std::string(buffer, end);
}

int nearestInteger(double value) {
    double rounded = std::round(value);  // halves away from zero
    // Written as a negation so that NaN is refused too, and done before the cast, which is
    // undefined for values int cannot hold.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw ProgramError(kOverflow);
    return static_cast<int>(rounded);
}

std::size_t formatFieldInto(const std::string& field, int value, char* out) {
    std::size_t width = field.size();
    if (width == 0 || width > kMaxFieldWidth) throw ProgramError(kIllegalFunctionCall);
    for (char c : field)
        if (c != '#') throw ProgramError(kIllegalFunctionCall);

    char digits[16];
    auto r = std::to_chars(digits, digits + sizeof digits, value);
    std::size_t length = static_cast<std::size_t>(r.ptr - digits);
    std::size_t at = 0;
    // In "###", 7 becomes "  7" and 1234 becomes "%1234"; no digits are cut off.
    if (length > width) {
        out[at++] = '%';
    } else {
        for (; at < width - length; ++at) out[at] = ' ';
    }
    std::memcpy(out + at, digits, length);
    return at + length;
}

std::string formatField(const std::string& field, int value) {
    char buffer[kFieldTextCapacity];
    return std::string(buffer, formatFieldInto(field, value, buffer));
}

}  // namespace ds
