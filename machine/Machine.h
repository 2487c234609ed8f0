#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Key.h"
#include "disk/FileSystem.h"
#include "machine/Host.h"
#include "raster/DisplayState.h"

namespace ds {

struct KeyboardState {
    bool capsLock = false;
    bool numLock = true;
    // Characters of a non-empty function-key string still to be delivered.
    std::string pendingFunctionChars;
    // While set, a close request of the window arrives as F6 (the exit
    // question); elsewhere it is refused with a beep.
    bool closeRequestAsExit = false;
    // The last key the program took, polled or waited for.
    KeyString lastTaken;
    // The page pixel of the last pointer event a wait that follows the
    // pointer took.
    Point pointedAt;
};

struct SpeakerState {
    double toneEndsAtMs = 0;
    long beepCount = 0;
};

// The emulated machine: screens, keyboard, speaker and clock, on top of a Host.
class Machine {
public:
    explicit Machine(Host& host) : host_(host) {}

    Host& host() { return host_; }
    DisplayState display;
    KeyboardState keyboard;
    SpeakerState speaker;
    // Files on the drives; the host sets the drive directory.
    FileSystem fileSystem;

    Canvas& canvas() { return display.canvas; }
    Point& lastPoint() { return display.lastPoint; }
    bool onGraphics() const { return display.mode == ScreenMode::Graphics; }

    // --- screens (ScreenModes.cpp) ---
    void setScreenMode(ScreenMode mode);
    void setTextWidth(int width);
    // Omitted arguments (std::nullopt) keep their remembered values.
    void setTextColours(std::optional<int> fg, std::optional<int> bg = std::nullopt,
                        std::optional<int> border = std::nullopt);
    void clearScreen();
    void functionKeyLineOff();
    void setFunctionKeyString(int key, const std::string& text);
    void positionCursor(std::optional<int> row, std::optional<int> col, std::optional<int> visible = std::nullopt);
    int cursorRow() const { return display.printRow; }
    void writeColourSelect(int value);

    // --- text output (TextOutput.cpp) ---
    void printText(const std::string& text);
    void printNumber(double value);
    void printFormatted(const std::string& field, int value);  // "###" or "##"
    void writeChar(std::uint8_t code);
    // The code's glyph at the print position, control codes included: for
    // echoes of typed keys that must never act on the drawing.
    void printGlyph(std::uint8_t code);

    // --- speaker and clock (Speaker.cpp) ---
    void beep();
    void tone(int hz, int milliseconds);  // waits for the previous tone, like the beep
    void delayMs(double ms);
    double nowMs() { return host_.nowMs(); }

    // --- keyboard (Keyboard.cpp) ---
    KeyString pollKey();
    KeyString waitForKey();  // polls until a key; the key is returned
    // The same, but the pointer put on a page pixel comes too, as a KeyString
    // of its own (isPointKeyString) with the pixel in keyboard.pointedAt;
    // every other wait and poll lets pointer events pass unseen.
    KeyString waitForKeyOrPoint();
    std::string readChar();
    void setKeyboardModes();
    // --- line entry (LineEntry.cpp) ---
    std::string enterLine(const std::string& prompt);

    void present() { host_.present(display); }

    // Number of times rows 1-24 have scrolled; line entry uses it to follow
    // its text when the screen moves under it.
    long scrollCount() const { return scrollCount_; }
    // Columns of a text row on the current screen.
    int columns() const { return onGraphics() ? kTextColumns : display.textWidth; }
    // Rows the print position may reach: row 25 only while the key line is off.
    int lastRow() const { return display.functionKeyLineOn ? kTextRows - 1 : kTextRows; }

private:
    void switchScreen(ScreenMode mode, int width);
    void blankRow(int row, std::uint8_t ch);
    void drawCell(int row, int col, std::uint8_t code);
    // Draws a run of plain glyphs that ends before the row does, on the
    // graphics screen only; false (and nothing drawn) otherwise.
    bool drawPlainRun(const char* text, std::size_t length);
    void scrollUp();
    void newLine();
    void putGlyph(std::uint8_t code);
    void printItem(const char* text, std::size_t length);
    void waitForSpeaker();
    KeyString deliver(KeyEvent event, bool takePoint);
    KeyString waitFor(bool takePoint);
    KeyString takePendingChar();

    Host& host_;
    long scrollCount_ = 0;
};

// Thrown when the program ends itself (returns to the operating system).
struct ProgramEnded {};

}  // namespace ds
