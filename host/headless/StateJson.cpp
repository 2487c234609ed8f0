/*
 * Builds the report as text, one field after another in a fixed order. The values reach the field
 * lambda as finished JSON, so strings must be quoted before they get there, which jsonString does
 * for program text.
 */
#include "host/headless/StateJson.h"

#include <cstdint>
#include <cstdio>

#include "host/Cp437.h"

namespace ds {

namespace {

// Program texts are code page 437 bytes; JSON wants Unicode.
std::string jsonString(const std::string& bytes) {
    std::string out = "\"";
    // As unsigned char, bytes from 128 up stay positive; as negative numbers they would be taken
    // for control characters below.
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else if (c < 32) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            // Byte 127 comes here too, along with the upper half of the code page.
            appendUtf8(out, cp437ToUnicode(c));
        }
    }
    return out + "\"";
}

std::string pair(int a, int b) { return "[" + std::to_string(a) + ", " + std::to_string(b) + "]"; }

}  // namespace

std::string stateJson(Editor& editor, const RunResult& result) {
    const EditorState& s = editor.state;
    const Machine& m = editor.machine;
    const auto& pattern = s.patterns.patternImage;
    std::string out = "{\n";
    auto field = [&](const char* name, const std::string& value, bool last = false) {
        out += "  \"";
        out += name;
        out += "\": " + value + (last ? "\n" : ",\n");
    };
    field("screen", m.onGraphics() ? "\"graphics\"" : "\"text\"");
    field("ended", result.ended ? "true" : "false");
    field("cursor", pair(s.cursor.x, s.cursor.y));
    field("anchor", pair(s.anchor.x, s.anchor.y));
    field("step", std::to_string(s.stepSize));
    field("foreground", std::to_string(s.foregroundColour));
    field("lettering", s.lettering.letteringActive ? "1" : "0");
    field("beeps", std::to_string(m.speaker.beepCount));
    field("pictureName", jsonString(s.files.pictureName));
    field("helpPage", std::to_string(s.help.page));
    // The casts report signed 16-bit numbers: 0xFFFF is written as -1. The last field drops the
    // comma, which JSON does not allow there.
    field("pattern", pair(static_cast<std::int16_t>(pattern[0]), static_cast<std::int16_t>(pattern[1])), true);
    return out + "}\n";
}

}  // namespace ds
