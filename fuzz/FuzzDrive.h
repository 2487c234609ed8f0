#pragma once

// A drive directory of its own for one fuzz process, laid anew for every
// input: the program's help pages and fonts, then the files of the input.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Key.h"
#include "editor/Editor.h"
#include "machine/Machine.h"
#include "program/Program.h"
#include "soak/SoakHost.h"

namespace ds::fuzzing {

class FuzzDrive {
public:
    FuzzDrive() {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/dsm-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(DOTSMITH_DATA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".HLP") || name.ends_with(".FNT")) data_[name] = readFile(entry.path());
        }
    }
    ~FuzzDrive() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Empties the drive and puts the shipped data files back; `files`
    // (name to content) are written after them, replacing any of them.
    void lay(const std::map<std::string, std::string>& files) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
            std::filesystem::remove_all(entry.path(), ec);
        for (const auto& [name, content] : data_)
            if (!files.count(name)) write(name, content);
        for (const auto& [name, content] : files) write(name, content);
    }

    const std::filesystem::path& dir() const { return dir_; }

    // Runs the whole program over the keys on this drive, checking the
    // editor's ranges at every key it waits for.
    void run(std::vector<KeyEvent> keys) {
        struct Session {
            explicit Session(std::function<KeyEvent()> next) : host(std::move(next)) {}
            soak::SoakHost host;
            Machine machine{host};
            Editor editor{machine};
        };
        std::size_t next = 0;
        Session* current = nullptr;
        auto session = std::make_unique<Session>([&] {
            const EditorState& s = current->editor.state;
            if (s.cursor.x < 0 || s.cursor.x > 639 || s.cursor.y < 0 || s.cursor.y > 191 ||
                s.anchor.x < 0 || s.anchor.x > 639 || s.anchor.y < 0 || s.anchor.y > 191 ||
                s.stepSize < 1 || s.stepSize > 16 || s.foregroundColour < 1 || s.foregroundColour > 15)
                std::abort();
            if (next == keys.size()) throw NoMoreKeys{};
            return keys[next++];
        });
        current = session.get();
        session->machine.fileSystem.setDriveDirectory(dir_);
        try {
            runProgram(session->editor, ProgramOptions{});
        } catch (const NoMoreKeys&) {
        } catch (const ProgramEnded&) {
        }
    }

private:
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }

    std::filesystem::path dir_;
    std::map<std::string, std::string> data_;
};

// Keys that take the program from its title to the main loop without
// loading a picture, and past help page 1.
inline std::vector<KeyEvent> startupKeys() {
    return {{' ', 0}, {13, 0}, {'N', 0}, {13, 0}, {13, 0}, {27, 0}};
}

inline KeyEvent ch(char c) { return KeyEvent{static_cast<std::uint8_t>(c), 0}; }
inline KeyEvent ext(std::uint8_t scan) { return KeyEvent{0, scan}; }

inline void type(std::vector<KeyEvent>& keys, std::string_view text) {
    for (char c : text) keys.push_back(ch(c));
}

}  // namespace ds::fuzzing
