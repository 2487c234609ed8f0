/*
 * Turns arbitrary bytes into a pen and two command strings and runs both on one display: first the
 * program string with its variables, then the file text without them. Each run has its own catch,
 * so an error in the first does not keep the second from running.
 */
#include "fuzz/harness/DrawCommandFuzz.h"

#include <algorithm>
#include <string>

#include "base/ProgramError.h"
#include "drawcmd/DrawCommand.h"
#include "drawcmd/DrawCommandNumbers.h"

namespace ds {
namespace {

constexpr std::size_t kHeaderBytes = 8;

// Bytes past the end read as 0, so a short input still gives a full header. The cast keeps 0x80
// and above positive.
int byteAt(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

}  // namespace

void fuzzDrawCommands(std::string_view input, DisplayState& display) {
    display.mode = ScreenMode::Graphics;
    display.lastPoint = {wrap16(byteAt(input, 0) | byteAt(input, 1) << 8),
                         wrap16(byteAt(input, 2) | byteAt(input, 3) << 8)};
    int scale = byteAt(input, 4);
    DrawCommandState pen{byteAt(input, 6) & 1, scale, byteAt(input, 5) & 3};

    std::string_view rest = input.size() > kHeaderBytes ? input.substr(kHeaderBytes) : "";
    // With a length byte of 200 and 50 bytes left, all 50 become the program and the file text is
    // empty.
    std::size_t programLength = std::min<std::size_t>(byteAt(input, 7), rest.size());
    std::string program(rest.substr(0, programLength));
    std::string fileText(rest.substr(programLength));

    int integer = scale - 128;
    // Scale bytes 0 to 255 give -400 to 556.25.
    double number = pen.scale * 3.75 - 400;
    DrawCommandVariables variables;
    variables.integer(integer);
    variables.number(number);
    variables.fileText(fileText);
    variables.programText(program);
    try {
        executeDrawCommands(display, pen, program, variables);
    } catch (const ProgramError&) {
    }
    try {
        executeDrawCommands(display, pen, fileText);
    } catch (const ProgramError&) {
    }
}

}  // namespace ds
