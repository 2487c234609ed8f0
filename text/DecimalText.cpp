#include "text/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <version>

namespace ds {
namespace {

// The longest shortest text: 17 digits, a point and "e-308".
static_assert(kShortestDecimalRoom >= 24);

// A decimal d1.d2d3... x 10^exponent with no more than 17 digits.
struct Decimal {
    std::uint64_t digits = 0;  // d1d2d3... as one number
    int count = 0;             // how many digits
    int exponent = 0;
};

std::uint64_t powerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

double valueOf(const Decimal& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.digits), d.exponent - (d.count - 1));
    return std::strtod(text, nullptr);
}

// The value rounded to `count` significant digits, as printf rounds: to the
// nearest, exactly.
Decimal rounded(double value, int count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, value);
    Decimal d;
    d.count = count;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    d.exponent = std::atoi(p + 1);
    return d;
}

// The next decimal of the same length up or down (`step` +1 or -1).
Decimal neighbour(Decimal d, int step) {
    const std::uint64_t low = powerOfTen(d.count - 1), high = powerOfTen(d.count);
    d.digits += static_cast<std::uint64_t>(step);
    if (d.digits == high) {
        d.digits = low;
        ++d.exponent;
    } else if (d.digits < low) {
        d.digits = high - 1;
        --d.exponent;
    }
    return d;
}

// The fewest digits that read back as the value; of those the nearest. The
// nearest decimal of a length reads back whenever any of that length does,
// except next to a power of two, where the gap below is half the gap above
// and only its neighbour may.
Decimal shortest(double value) {
    for (int count = 1; count < 17; ++count) {
        const Decimal d = rounded(value, count);
        if (valueOf(d) == value) return d;
        for (int step : {-1, 1})
            if (const Decimal n = neighbour(d, step); valueOf(n) == value) return n;
    }
    return rounded(value, 17);
}

int decimalDigits(int n) {
    int count = 1;
    while (n >= 10) n /= 10, ++count;
    return count;
}

char* writeDigits(char* out, std::uint64_t digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    return out + count;
}

char* writeScientific(char* out, const Decimal& d) {
    char digits[20];
    writeDigits(digits, d.digits, d.count);
    *out++ = digits[0];
    if (d.count > 1) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + d.count, out);
    }
    return out + std::snprintf(out, 8, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

char* writeFixed(char* out, double value, const Decimal& d) {
    if (d.exponent >= d.count - 1) {
        // A whole number: every digit of it, as printf gives them.
        char text[kShortestDecimalRoom + 1];
        const int n = std::snprintf(text, sizeof text, "%.0f", value);
        return std::copy(text, text + n, out);
    }
    char digits[20];
    writeDigits(digits, d.digits, d.count);
    if (d.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -d.exponent - 1, '0');
        return std::copy(digits, digits + d.count, out);
    }
    out = std::copy(digits, digits + d.exponent + 1, out);
    *out++ = '.';
    return std::copy(digits + d.exponent + 1, digits + d.count, out);
}

bool hasNonZeroDigit(const std::string& text) {
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

char* portableShortestDecimal(char* out, double value) {
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    Decimal d = shortest(value);
    while (d.count > 1 && d.digits % 10 == 0) d.digits /= 10, --d.count;
    const int scientificLength = d.count + (d.count > 1 ? 1 : 0) + 2 + std::max(2, decimalDigits(std::abs(d.exponent)));
    int fixedLength;
    if (d.exponent < 0)
        fixedLength = d.count + 1 - d.exponent;
    else
        fixedLength = d.count <= d.exponent + 1 ? d.exponent + 1 : d.count + 1;
    return fixedLength <= scientificLength ? writeFixed(out, value, d) : writeScientific(out, d);
}

DecimalValue portableReadDecimal(const std::string& text) {
    DecimalValue r;
    r.value = std::strtod(text.c_str(), nullptr);
    r.outOfRange = std::isinf(r.value) || (r.value == 0 && hasNonZeroDigit(text));
    return r;
}

#if defined(__cpp_lib_to_chars)

char* writeShortestDecimal(char* out, double value) {
    return std::to_chars(out, out + kShortestDecimalRoom, value).ptr;
}

DecimalValue readDecimalText(const std::string& text) {
    DecimalValue r;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), r.value);
    r.outOfRange = result.ec == std::errc::result_out_of_range;
    return r;
}

#else

char* writeShortestDecimal(char* out, double value) { return portableShortestDecimal(out, value); }
DecimalValue readDecimalText(const std::string& text) { return portableReadDecimal(text); }

#endif

}  // namespace ds
