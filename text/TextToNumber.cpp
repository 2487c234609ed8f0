// Reading a number from typed text: blanks anywhere are ignored and the
// number ends quietly at the first character that cannot continue it.
#include <cctype>
#include <string>

#include "base/ProgramError.h"
#include "text/DecimalText.h"
#include "text/NumberText.h"

namespace ds {
namespace {

// The machine's number format ends at 2^127 and flushes below 2^-128 to 0.
constexpr double kTooLarge = 1.7014118346046923e38;
constexpr double kTooSmall = 2.938735877055719e-39;
// Keeps long exponents from overflowing: digits stop being added once this is reached, so the
// value never passes 999999.
constexpr long kExponentClamp = 100000;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without blanks, letters in capitals.
std::string significant(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// 99 is above both bases used here, so any other character ends the number.
int digitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

double checked(double magnitude) {
    if (magnitude >= kTooLarge) throw ProgramError(kOverflow);
    return magnitude < kTooSmall ? 0.0 : magnitude;
}

double readRadix(const std::string& s, std::size_t i, int base) {
    double value = 0;
    for (; i < s.size() && digitValue(s[i]) < base; ++i) {
        value = value * base + digitValue(s[i]);
        // Called only for its throw, so a long run of digits stops soon after passing the limit.
        checked(value);
    }
    return value;
}

// Copies the usable characters into a clean text for readDecimalText and returns the magnitude
// without a sign. The order of the first significant digit is tracked on the way, for use when the
// result is out of range.
double readDecimal(const std::string& s, std::size_t i) {
    std::string number = "0";
    bool point = false, anyDigit = false, nonZero = false;
    long magnitudeOrder = 0;  // decimal order of the first significant digit
    long integerDigits = 0, leadingFractionZeros = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            anyDigit = true;
            if (!nonZero) {
                if (c != '0')
                    nonZero = true;
                else if (point)
                    ++leadingFractionZeros;
            }
            if (nonZero && !point) ++integerDigits;
        } else {
            break;
        }
        number += c;
    }
    if (!anyDigit) return 0;
    // "123" gives 2 and "0.05" gives -2, the exponents of 1.23E2 and 5E-2.
    magnitudeOrder = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);

    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        // Without a digit here the exponent stays 0, so "1E+" reads as 1.
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < kExponentClamp) exponent = exponent * 10 + (s[j] - '0');
            if (negative) exponent = -exponent;
        }
    }
    // A zero stays zero whatever its exponent, so "0E99999" is no overflow.
    if (!nonZero) return 0;
    number += 'e';
    number += std::to_string(exponent);

    const DecimalValue read = readDecimalText(number);
    if (read.outOfRange) {
        // outOfRange does not tell which end was passed, so the order decides: "1E99999" sums to
        // 99999 and raises the error, "1E-99999" is negative and becomes 0.
        if (magnitudeOrder + exponent >= 0) throw ProgramError(kOverflow);
        return 0;
    }
    return checked(read.value);
}

}  // namespace

// Blanks go first, so the later steps can look at neighbouring characters directly. The sign is
// applied last, which makes the limits the same for both signs.
double textToNumber(const std::string& text) {
    std::string s = significant(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    double magnitude;
    if (i < s.size() && s[i] == '&') {
        ++i;
        // "&H" starts the hexadecimal digits, "&O" or a bare "&" the octal ones; with no digits
        // the result is 0.
        if (i < s.size() && s[i] == 'H')
            magnitude = readRadix(s, i + 1, 16);
        else
            magnitude = readRadix(s, i < s.size() && s[i] == 'O' ? i + 1 : i, 8);
    } else {
        magnitude = readDecimal(s, i);
    }
    magnitude = checked(magnitude);
    return negative ? -magnitude : magnitude;
}

}  // namespace ds
