#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/web/WebKeyboard.h"
#include "machine/Host.h"

namespace ds {

// The host of the web page: keys from the page's key events, frames into
// its canvas, tones through Web Audio and the browser's clock. Every wait
// suspends the program (Asyncify) until the page has a key for it or the
// time has come; nothing polls.
class WebHost final : public Host {
public:
    WebHost();

    WebKeyboard& keyboard() { return keyboard_; }
    // The screen as last presented; null before the first frame.
    const DisplayState* display() const { return display_; }

    std::optional<KeyEvent> pollKey() override;
    KeyEvent waitKey() override;
    void present(const DisplayState& display) override;
    void startTone(int hz, int milliseconds) override;
    double nowMs() override;
    void sleepUntilMs(double t) override;
    // The page's title and heading name the picture and mark unsaved changes.
    void showPictureStatus(const std::string& name, bool unsaved) override;

private:
    double clockMs() const;
    void showFrame();
    void waitForEvent(double untilMs, bool forKey);
    double nextScreenChangeMs() const;

    double startMs_;
    WebKeyboard keyboard_;
    const DisplayState* display_ = nullptr;
    std::uint64_t drawnGeneration_ = ~0ull;
    bool drawnBlink_ = true;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint8_t> rgba_;
    int emptyPolls_ = 0;
};

}  // namespace ds
