#include "drawcmd/DrawCommandNumbers.h"

#include "base/ProgramError.h"

namespace ds {
namespace {

// Four digits may be followed by more text; a fifth only when it ends the
// string.
int readDigits(DrawCommandReader& reader, int first) {
    long value = first - '0';
    for (int digits = 1;; ++digits) {
        int c = reader.next();
        if (!isDigit(c)) {
            if (c != DrawCommandReader::kEnd) reader.back();
            return static_cast<int>(value);
        }
        if (digits + 1 == 5 && !reader.atEnd()) throw ProgramError(kIllegalFunctionCall);
        value = value * 10 + (c - '0');
    }
}

}  // namespace

std::string_view takeReference(DrawCommandReader& reader, const DrawCommandVariables* variables) {
    std::string_view reference = reader.takeRaw(DrawCommandVariables::kReferenceBytes);
    // Text from a file is never allowed to name the program's variables;
    // refusing with 5 rather than 13 lets a damaged font end in the error
    // message the lettering recovers from.
    if (!variables) throw ProgramError(kIllegalFunctionCall);
    return reference;
}

int readNumber(DrawCommandReader& reader, int first, const DrawCommandVariables* variables) {
    bool negative = false;
    int c = first;
    while (c == '+' || c == '-') {
        if (c == '-') negative = !negative;
        c = reader.next();
    }
    long value = 0;
    if (c == '=') {
        std::string_view reference = takeReference(reader, variables);
        value = variables->numberAt(reference);
    } else if (isDigit(c)) {
        value = readDigits(reader, c);
    } else if (c != DrawCommandReader::kEnd) {
        reader.back();
    }
    return wrap16(negative ? -value : value);
}

std::optional<int> readArgument(DrawCommandReader& reader, const DrawCommandVariables* variables) {
    int c = reader.next();
    if (c == DrawCommandReader::kEnd) return std::nullopt;
    if (isCommandLetter(c)) {
        reader.back();
        return std::nullopt;
    }
    return readNumber(reader, c, variables);
}

}  // namespace ds
