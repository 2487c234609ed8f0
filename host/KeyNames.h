#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Key.h"

namespace ds {

// The key a script name stands for ("F1", "Ctrl-Left", "alt-q", "Chr-65"...),
// compared without regard to case.
std::optional<KeyEvent> keyForName(std::string_view name);

// The one script token that reads back as `key`: its name, a character in
// quotes, or Chr-N for a character that has neither; "Point X Y" for the
// pointer on a page pixel; nullopt for an extended code that no key gives
// and for a pointer off the page.
std::optional<std::string> tokenForKey(KeyEvent key);

// A pointer event is the name and, as words of their own, the page pixel's
// X (0-639) and Y (0-199): "Point 320 100".
inline constexpr std::string_view kPointName = "Point";
bool isPointName(std::string_view word);
// The pointer event at x, y; nullopt off the page.
std::optional<KeyEvent> pointOnPage(long x, long y);

}  // namespace ds
