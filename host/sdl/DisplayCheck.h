#pragma once

#include <optional>
#include <string>

namespace ds {

// The connection to the display, made before anything else, so that a
// machine without a display gets one line of the program's own and nothing
// is made. It stays open until the window is gone: an X server with no
// other client resets when its last connection closes, and would not take
// the window's connection for a moment.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // What keeps a window from being shown (no display server, or only
    // drivers that draw into memory); nothing when it can be shown.
    const std::optional<std::string>& problem() const { return problem_; }

private:
    std::optional<std::string> problem_;
    bool open_ = false;
};

}  // namespace ds
