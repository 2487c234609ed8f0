/*
 * Reads a key script from a file or standard input and returns its keys. ScriptInput owns the
 * descriptor and turns system errors into KeyScriptUnreadable, while readKeyScript passes each
 * chunk to a KeyScriptReader, whose KeyScriptError goes through to the caller.
 */
#include "host/KeyScriptFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "host/KeyScript.h"

namespace ds {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// The script's descriptor, closed at the end unless it is standard input.
class ScriptInput {
public:
    explicit ScriptInput(const std::string& path) {
        if (path == "-") {
            if (::fcntl(STDIN_FILENO, F_GETFD) == -1) throw KeyScriptUnreadable("standard input is closed");
            fd_ = STDIN_FILENO;
            return;
        }
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // Throwing from the constructor means the destructor does not run, and nothing is open
        // yet.
        if (fd_ < 0) throw KeyScriptUnreadable(std::strerror(errno));
        owned_ = true;
    }
    ~ScriptInput() {
        if (owned_) ::close(fd_);
    }
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    // Up to `size` bytes; 0 at the end.
    std::size_t read(char* data, std::size_t size) {
        for (;;) {
            const ssize_t got = ::read(fd_, data, size);
            if (got >= 0) return static_cast<std::size_t>(got);
            // A read interrupted by a signal is tried again; other errors end the reading.
            if (errno != EINTR) throw KeyScriptUnreadable(std::strerror(errno));
        }
    }

private:
    int fd_ = -1;
    bool owned_ = false;
};

}  // namespace

std::vector<KeyEvent> readKeyScript(const std::string& path, bool& extras) {
    ScriptInput input(path);
    KeyScriptReader reader;
    std::vector<char> chunk(kChunkBytes);
    while (const std::size_t got = input.read(chunk.data(), chunk.size()))
        reader.feed(std::string_view(chunk.data(), got));
    std::vector<KeyEvent> keys = reader.finish();
    // Asked after finish(), since a script of one line without a newline is only parsed there.
    // When reading throws, the caller's `extras` is left unchanged.
    extras = reader.extras();
    return keys;
}

std::vector<KeyEvent> readKeyScript(const std::string& path) {
    bool extras = false;
    return readKeyScript(path, extras);
}

}  // namespace ds
