#pragma once

namespace ds::control {

// The control characters the program gives a meaning to, as keys typed and
// as codes written to the screen.
inline constexpr char Break = 3;  // Ctrl-Break
inline constexpr char Bell = 7;
inline constexpr char Backspace = 8;
inline constexpr char Tab = 9;
inline constexpr char LineFeed = 10;
inline constexpr char FormFeed = 12;  // written, clears the screen
inline constexpr char Enter = 13;     // written, a carriage return
inline constexpr char Esc = 27;
inline constexpr char CursorRight = 28;
inline constexpr char CursorLeft = 29;

}  // namespace ds::control
