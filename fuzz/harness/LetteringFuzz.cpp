/*
 * Writes the input's font bytes to a file on the drive, queues the keys that pick and load that
 * font, then the input's own keys, and runs the editor's main loop on a headless host. The loop is
 * left through an exception when the keys run out or the program ends, and the page is returned as
 * it then stands.
 */
#include "fuzz/harness/LetteringFuzz.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "editor/Editor.h"
#include "host/headless/HeadlessHost.h"
#include "program/MainLoop.h"
#include "program/Startup.h"

namespace ds {

namespace {

constexpr std::uint8_t kExtendedKeys[] = {scan::Up, scan::Down, scan::Left, scan::Right, scan::F7, 0x21,
                                          0x26,     0x23,       scan::Home, scan::F10,   0x14,     scan::F1};

}  // namespace

Canvas fuzzLettering(std::string_view input, const std::filesystem::path& drive) {
    if (input.size() < 4) return Canvas{};
    const char key = static_cast<char>('1' + static_cast<std::uint8_t>(input[0]) % 8);
    const std::size_t length =
        static_cast<std::uint8_t>(input[1]) | static_cast<std::size_t>(static_cast<std::uint8_t>(input[2])) << 8;
    const char colour = static_cast<char>('0' + (input[3] & 1));
    const std::string_view rest = input.substr(4);
    // A length beyond the input is cut, which leaves no typed keys.
    const std::string_view font = rest.substr(0, std::min(length, rest.size()));
    {
        // The inner block closes the file, so all its bytes are written before the editor opens
        // it.
        std::ofstream out(drive / (std::string("DSMF-") + key + ".FNT"), std::ios::binary);
        out.write(font.data(), static_cast<std::streamsize>(font.size()));
    }

    HeadlessHost host;
    // The zero entry stands for extended key 0x14; the others go in as characters.
    for (char c : {'\x00', key, '\r', colour})
        host.addKey(c ? KeyEvent{static_cast<std::uint8_t>(c), 0} : KeyEvent{0, 0x14});
    // Sixteen byte values share twelve extended keys, so 0xFC wraps round to Up, as 0xF0 gives.
    for (unsigned char c : rest.substr(font.size()))
        host.addKey(c < 0xF0 ? KeyEvent{c, 0} : KeyEvent{0, kExtendedKeys[(c - 0xF0) % std::size(kExtendedKeys)]});
    Machine machine(host);
    machine.fileSystem.setDriveDirectory(drive);
    Editor editor(machine);
    machine.functionKeyLineOff();
    enterEditor(editor);
    try {
        runMainLoop(editor, Resume::ShowCursor);
    } catch (const NoMoreKeys&) {
    } catch (const ProgramEnded&) {
    }
    return machine.canvas();
}

}  // namespace ds
