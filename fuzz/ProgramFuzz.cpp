// The whole program on a random key stream, with random files on its drive
// beside the shipped help pages and fonts, from the main loop as start-up
// leaves it; the editor's ranges are checked at every key it waits for.
// Input: a count byte, then that many files (a name byte, a 16-bit length
// low byte first, the content), then one byte per key (the first 64 keys
// are played); 0xFF takes the byte after it as a character code.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FuzzEditor.h"

using namespace ds::fuzzing;

namespace {

const char* const kNames[] = {"DEFAULT.PIC", "A.PIC",      "B.PIC",     "P.PTN",     "A.PTN",     "DSMF-1.FNT",
                              "DSMF-2.FNT",  "DSMF-7.FNT", "DSM-1.HLP", "DSM-2.HLP", "DSM-4.HLP", "RESCUE01.PIC"};

// Enough for any dialog and a few tools after it; an input of thousands of
// keys would cost a hundred short ones and find little more.
constexpr std::size_t kMostKeys = 64;

std::vector<ds::KeyEvent> keyTable() {
    std::vector<ds::KeyEvent> t;
    // Every bound key of both tables and the lettering and dot modes.
    for (std::uint8_t s = 0x3B; s <= 0x44; ++s) t.push_back(ext(s));  // F1-F10
    for (int s : {0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51}) t.push_back(ext(static_cast<std::uint8_t>(s)));
    for (std::uint8_t s = 0x5E; s <= 0x67; ++s) t.push_back(ext(s));  // Ctrl-F1-F10
    for (int s : {0x12, 0x14, 0x17, 0x18, 0x19, 0x1F, 0x21, 0x22, 0x23, 0x2E, 0x26})
        t.push_back(ext(static_cast<std::uint8_t>(s)));  // Alt keys
    // Answers: yes and no, colours, steps, names, field and page keys.
    for (char c : std::string("YNyn0112+-/.ABPQ 7:\\")) t.push_back(ch(c));
    for (int c : {8, 13, 27, 9, 3}) t.push_back(ds::KeyEvent{static_cast<std::uint8_t>(c), 0});
    return t;
}

}  // namespace

namespace {

void checkRanges(const ds::EditorState& s) {
    if (s.cursor.x < 0 || s.cursor.x > 639 || s.cursor.y < 0 || s.cursor.y > 191 || s.anchor.x < 0 ||
        s.anchor.x > 639 || s.anchor.y < 0 || s.anchor.y > 191 || s.stepSize < 1 || s.stepSize > 16 ||
        s.foregroundColour < 1 || s.foregroundColour > 15)
        std::abort();
}

FuzzEditor& program() {
    static FuzzEditor p(FuzzEditor::Start::Program);
    static const bool watching =
        (p.host.watchPresents([](const ds::DisplayState&) { checkRanges(p.editor.state); }), true);
    (void)watching;
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEditor& p = program();
    static const std::vector<ds::KeyEvent> table = keyTable();
    std::size_t i = 0;
    std::map<std::string, std::string> files;
    const int count = size > 0 ? data[i++] % 4 : 0;
    for (int f = 0; f < count && i + 3 <= size; ++f) {
        const char* name = kNames[data[i] % std::size(kNames)];
        std::size_t length = data[i + 1] | data[i + 2] << 8;
        i += 3;
        if (length > size - i) length = size - i;
        files[name] = std::string(reinterpret_cast<const char*>(data + i), length);
        i += length;
    }
    p.drive.lay(files);

    std::vector<ds::KeyEvent> keys;
    for (; i < size && keys.size() < kMostKeys; ++i) {
        if (data[i] == 0xFF && i + 1 < size) {
            keys.push_back(ds::KeyEvent{data[++i], 0});
        } else {
            keys.push_back(table[data[i] % table.size()]);
        }
    }
    p.reset(std::move(keys));
    p.runMainLoop();
    return 0;
}
