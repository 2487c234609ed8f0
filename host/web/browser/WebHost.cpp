#include "host/web/browser/WebHost.h"

#include <emscripten.h>

#include <limits>
#include <span>

#include "host/TextBlink.h"
#include "host/web/browser/ProgramSuspension.h"
#include "raster/ScreenRender.h"

namespace ds {
namespace {

// A poll that finds nothing twice running waits this long at most for a key.
constexpr double kIdlePollWaitMs = 50.0;
constexpr double kForever = std::numeric_limits<double>::infinity();

// The page's side of the host (web/host.js). The wait resolves when a key
// for the program arrives or the time `untilMs` of the page's clock has
// come; a negative time waits for the key alone. `forKey` tells the page
// that the program waits for a key, not for time to pass.
// JavaScript, which clang-format would break.
// clang-format off
EM_ASYNC_JS(void, pageWaitForEvent, (double untilMs, int forKey), {
    await Module.dotsmithHost.waitForEvent(untilMs, forKey != 0);
});
// clang-format on

// JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, pageShowFrame, (const std::uint8_t* rgba, int border), {
    Module.dotsmithHost.showFrame(rgba, border);
});
// clang-format on

// JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, pageStartTone, (int hz, int milliseconds), {
    Module.dotsmithHost.startTone(hz, milliseconds);
});
// clang-format on

int packedRgb(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

}  // namespace

WebHost::WebHost()
    : startMs_(emscripten_get_now()), indices_(kScreenPixels), rgba_(static_cast<std::size_t>(kScreenPixels) * 4) {}

double WebHost::clockMs() const { return emscripten_get_now() - startMs_; }

double WebHost::nowMs() { return clockMs(); }

std::optional<KeyEvent> WebHost::pollKey() {
    if (keyboard_.empty() && ++emptyPolls_ > 1) {
        // Asked again and again: the program is idle, so let the page run
        // until a key comes or a little time has passed.
        showFrame();
        waitForEvent(std::min(nowMs() + kIdlePollWaitMs, nextScreenChangeMs()), true);
    }
    std::optional<KeyEvent> k = keyboard_.take();
    if (k) emptyPolls_ = 0;
    return k;
}

KeyEvent WebHost::waitKey() {
    while (keyboard_.empty()) {
        showFrame();
        waitForEvent(nextScreenChangeMs(), true);
    }
    emptyPolls_ = 0;
    return *keyboard_.take();
}

void WebHost::sleepUntilMs(double t) {
    while (nowMs() < t) {
        showFrame();
        waitForEvent(std::min(t, nextScreenChangeMs()), false);
    }
}

void WebHost::waitForEvent(double untilMs, bool forKey) {
    const ProgramSuspension waiting;
    pageWaitForEvent(untilMs == kForever ? -1.0 : untilMs + startMs_, forKey ? 1 : 0);
}

// Nothing the program draws can reach the page before it waits, so the
// frame is made only then.
void WebHost::present(const DisplayState& display) { display_ = &display; }

void WebHost::startTone(int hz, int milliseconds) { pageStartTone(hz, milliseconds); }

// When the picture changes by itself: at the next blink, if anything blinks.
double WebHost::nextScreenChangeMs() const { return display_ ? nextBlinkMs(*display_, clockMs()) : kForever; }

// Hands the page a new frame when the screen has changed since the last one;
// the page draws it at its next animation frame.
void WebHost::showFrame() {
    if (!display_) return;
    const bool blink = blinkingTextShown(*display_, nowMs());
    if (display_->generation == drawnGeneration_ && blink == drawnBlink_) return;
    RenderOptions options;
    options.blinkVisible = blink;
    options.textCursor = true;
    const int border = renderScreenIndices(*display_, options, std::span<std::uint8_t, kScreenPixels>(indices_));
    for (int i = 0; i < kScreenPixels; ++i) {
        const Rgb c = kAdapterPalette[indices_[i]];
        std::uint8_t* p = &rgba_[static_cast<std::size_t>(i) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 0xFF;
    }
    drawnGeneration_ = display_->generation;
    drawnBlink_ = blink;
    pageShowFrame(rgba_.data(), packedRgb(kAdapterPalette[border]));
}

}  // namespace ds
