#include "host/sdl/SdlHost.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <limits>

#include "host/Cp437.h"
#include "host/PictureTitle.h"
#include "host/ScreenDump.h"
#include "host/TextBlink.h"
#include "host/sdl/SdlKeys.h"

namespace ds {

namespace {

constexpr std::size_t kKeyBufferSize = 32;  // keys typed ahead beyond this are lost
constexpr double kFrameMs = 1000.0 / 60.0;
// A poll that finds nothing twice running waits this long at most for an event.
constexpr int kIdlePollWaitMs = 50;
// While the sound device is open, look this often whether it can close.
constexpr double kSoundCheckMs = 100.0;
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr const char* kPlayingTitle = "DOTSMITH (playing a key script)";
constexpr const char* kRecordingFailedTitle = "DOTSMITH (the recording stopped: the disk takes no more)";
// The flash that shows the recording stopped, as long as a beep's.
constexpr int kFailureFlashMs = 500;

}  // namespace

SdlHost::SdlLibrary::SdlLibrary() {
    // The end signals are the host's own (EndSignals): they end the run
    // after the drawing is kept. The window's close box is the program's
    // business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // A finger on a touch screen is the pointer through the mouse SDL makes
    // of it. The host reads only mouse events, and SDL makes no touches of
    // the mouse, so nothing counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw SdlError(SDL_GetError());
}

// `library_` is the first member, so it is destroyed last, after the window and the sound that
// still need SDL.
SdlHost::SdlLibrary::~SdlLibrary() { SDL_Quit(); }

SdlHost::SdlHost(const SdlOptions& options) : options_(options), video_(options), bell_(options.bell) {
    keyboard_ = &ownKeyboard_;
    if (options.bell == BellMode::None) audio_.toggleMute();
    video_.setKeyboardGrab(grab_);
    SDL_StartTextInput();
}

SdlHost::~SdlHost() { SDL_StopTextInput(); }

double SdlHost::nowMs() { return clockMs(); }

// --- waiting -------------------------------------------------------------

void SdlHost::endIfAsked() const {
    if (endAsked_) throw EndRequested{};
}

std::optional<KeyEvent> SdlHost::pollKey() {
    pumpEvents();
    endIfAsked();
    std::optional<KeyEvent> k = takeKey();
    if (!k && ++emptyPolls_ > 1) {
        // Asked again and again: the program is idle, so wait a little for
        // an event rather than spin.
        refresh(true);
        waitForEvent(std::min(nowMs() + kIdlePollWaitMs, nextScreenChangeMs()));
        endIfAsked();
        k = takeKey();
    }
    if (k) emptyPolls_ = 0;
    return k;
}

KeyEvent SdlHost::waitKey() {
    pumpEvents();
    std::optional<KeyEvent> k;
    endIfAsked();
    while (!(k = takeKey())) {
        refresh(true);
        waitForEvent(nextScreenChangeMs());
        endIfAsked();
    }
    emptyPolls_ = 0;
    return *k;
}

void SdlHost::sleepUntilMs(double t) {
    pumpEvents();
    endIfAsked();
    while (nowMs() < t) {
        refresh(true);
        waitForEvent(std::min(t, nextScreenChangeMs()));
        endIfAsked();
    }
}

void SdlHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

// Blocks until an event arrives or the clock reaches `untilMs`, then handles
// everything that is waiting.
void SdlHost::waitForEvent(double untilMs) {
    SDL_Event e;
    int got = 0;
    // Infinity has no value as an int timeout, so it takes the call without one.
    if (untilMs == kForever) {
        got = SDL_WaitEvent(&e);
    } else {
        const double left = untilMs - nowMs();
        // Rounded up, because 0.4 ms cut to 0 would return at once and make the callers' loops
        // spin until the time came.
        if (left > 0) got = SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(left)));
    }
    if (got) handle(e);
    // Runs even when the deadline has already passed, so events do not pile up behind a busy
    // schedule.
    pumpEvents();
}

// --- the screen ----------------------------------------------------------

void SdlHost::present(const DisplayState& display) {
    // Only the address is kept, and later waits draw from it, so the state has to outlive its use
    // here.
    display_ = &display;
    refresh(false);
}

double SdlHost::clockMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

// When something changes without the program: the next blink, the end of a
// tone (the sound device then goes quiet) or of a flash, the next key played.
double SdlHost::nextScreenChangeMs() const {
    const double now = clockMs();
    double next = display_ ? nextBlinkMs(*display_, now) : kForever;
    if (audio_.open()) next = std::min(next, now + kSoundCheckMs);
    next = std::min(next, bell_.nextChangeMs(now));
    if (playback_) next = std::min(next, playback_->nextKeyMs());
    if (mustRedraw_ || (display_ && display_->generation != drawnGeneration_))
        next = std::min(next, lastFrameMs_ + kFrameMs);
    return next;
}

// Draws the screen when it changed; at most once a frame while the program
// is busy, at once when it is about to wait.
void SdlHost::refresh(bool idle) {
    if (idle) audio_.settle(nowMs());
    const bool blink = !display_ || blinkingTextShown(*display_, clockMs());
    const bool flash = bell_.lit(nowMs());
    const bool changed = display_ && (display_->generation != drawnGeneration_ || blink != drawnBlink_);
    if (!changed && !mustRedraw_ && flash == drawnFlash_) return;
    const double now = nowMs();
    if (!idle && now - lastFrameMs_ < kFrameMs) return;
    video_.setBorderFlash(flash);
    drawnFlash_ = flash;
    if (display_) {
        if (mustRedraw_) video_.showWholeNext();
        video_.draw(*display_, blink);
        drawnGeneration_ = display_->generation;
        drawnBlink_ = blink;
    } else {
        video_.redraw();
    }
    mustRedraw_ = false;
    lastFrameMs_ = now;
}

void SdlHost::startTone(int hz, int milliseconds) {
    const double now = nowMs();
    // The tone starts before the bell is rung, since its result tells the bell whether the tone is
    // heard.
    bell_.ring(now, milliseconds, audio_.tone(hz, milliseconds, now));
}

// --- events --------------------------------------------------------------

void SdlHost::handle(const SDL_Event& e) {
    if (e.type == endEvent_) endAsked_ = true;
    cursor_.handle(e);
    switch (e.type) {
        case SDL_QUIT: pushKey(KeyEvent{0, kCloseRequestScan}); break;
        case SDL_KEYDOWN: keyDown(e.key); break;
        case SDL_KEYUP: keyUp(e.key); break;
        case SDL_TEXTINPUT: textTyped(e.text.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                mustRedraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                altEntry_.cancel();
                pointer_.release();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            if (auto pixel = pointer_.handle(e, video_.window(), video_.integerScaling())) pushPoint(*pixel);
            break;
        default: break;
    }
}

void SdlHost::keyDown(const SDL_KeyboardEvent& k) {
    const KeyAction a = mapKeyPress(physicalKeyOf(k.keysym.scancode), modifiersOf(k.keysym.mod), keyboard_->numLock);
    textAllowed_ = a.kind == KeyActionKind::Text;
    switch (a.kind) {
        case KeyActionKind::None:
        case KeyActionKind::Text: return;
        case KeyActionKind::Deliver:
            altEntry_.cancel();
            pushKey(a.key);
            return;
        case KeyActionKind::AltKeypadDigit: altEntry_.digit(a.digit); return;
        default:
            if (!k.repeat) hostAction(a.kind);
            return;
    }
}

void SdlHost::keyUp(const SDL_KeyboardEvent& k) {
    const SDL_Scancode s = k.keysym.scancode;
    // A number typed with Alt on the keypad is complete only when neither Alt key is down any
    // more.
    if ((s == SDL_SCANCODE_LALT || s == SDL_SCANCODE_RALT) && !(SDL_GetModState() & KMOD_ALT))
        if (auto typed = altEntry_.release()) pushKey(*typed);
}

void SdlHost::textTyped(const char* utf8) {
    if (!textAllowed_) return;
    const std::string_view text(utf8);
    const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // The loop relies on decodeUtf8 to move `pos` on, also when it yields no character.
        const auto cp = decodeUtf8(text, pos);
        if (!cp) continue;
        if (auto code = typedCharacter(*cp, shift, keyboard_->capsLock)) pushKey(KeyEvent{*code, 0});
    }
}

void SdlHost::hostAction(KeyActionKind kind) {
    switch (kind) {
        case KeyActionKind::ToggleCapsLock: keyboard_->capsLock = !keyboard_->capsLock; break;
        case KeyActionKind::ToggleNumLock: keyboard_->numLock = !keyboard_->numLock; break;
        case KeyActionKind::ToggleFullscreen: video_.toggleFullscreen(); break;
        case KeyActionKind::ToggleIntegerScaling: video_.toggleIntegerScaling(); break;
        case KeyActionKind::ToggleMute: audio_.toggleMute(); break;
        case KeyActionKind::ToggleKeyboardGrab:
            grab_ = !grab_;
            video_.setKeyboardGrab(grab_);
            break;
        case KeyActionKind::SaveScreenshot: saveScreenshot(); break;
        default: break;
    }
}

void SdlHost::pushKey(KeyEvent key) {
    if (playback_) {
        // The script has the keyboard; the close box takes it back.
        if (key != KeyEvent{0, kCloseRequestScan}) return;
        // Must come before the push below, because it empties the queue and would drop the close
        // request.
        stopPlaying();
    }
    if (keys_.size() < kKeyBufferSize) keys_.push_back(key);
}

void SdlHost::pushPoint(Point pixel) {
    if (!playback_) queuePoint(keys_, pixel, kKeyBufferSize);  // a script has the keyboard
}

std::optional<KeyEvent> SdlHost::takeKey() {
    std::optional<KeyEvent> k;
    if (playback_) {
        k = playback_->take(nowMs());
        if (!playback_->playing()) {
            if (recorder_) recorder_->playedAll();
            stopPlaying();
        }
    } else if (!keys_.empty()) {
        k = keys_.front();
        keys_.pop_front();
    }
    if (k && recorder_ && !recordingFailed_ && !recorder_->record(*k)) recordingFailed();
    return k;
}

// Said at once on standard error and in the window, as the session goes on
// unrecorded from here.
void SdlHost::recordingFailed() {
    recordingFailed_ = true;
    std::cerr << "dotsmith: cannot write '" << recorder_->path() << "'; the recording ends here\n";
    video_.setTitle(title().c_str());
    bell_.ring(nowMs(), kFailureFlashMs, false);
}

RecordingEnd SdlHost::finishRecording() {
    if (!recorder_) return {};
    RecordingEnd end = recorder_->finish();
    recorder_.reset();
    return end;
}

std::string SdlHost::title() const {
    if (playback_) return kPlayingTitle;
    return recordingFailed_ ? kRecordingFailedTitle : title_;
}

// --- playing a script ----------------------------------------------------

void SdlHost::play(std::vector<KeyEvent> keys, double keysPerSecond) {
    if (keys.empty()) return;
    playback_.emplace(std::move(keys), keysPerSecond, nowMs());
    // Keys typed before the script started would otherwise wait in the queue.
    keys_.clear();
    video_.setTitle(kPlayingTitle);
}

void SdlHost::stopPlaying() {
    playback_.reset();
    keys_.clear();  // typed while the script played
    video_.setTitle(title().c_str());
}

void SdlHost::showPictureStatus(const std::string& name, bool unsaved) {
    title_ = pictureTitle(name, unsaved);
    video_.setTitle(title().c_str());
}

void SdlHost::saveScreenshot() {
    // Before the first present there is no screen to save.
    if (!display_) return;
    char stamp[32];
    const std::time_t t = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
    const ScreenDumpResult saved = saveScreenDump(options_.drive, stamp, *display_, options_.dumpOriginal);
    for (const auto& path : saved.written) std::cerr << "dotsmith: screen saved as " << path.string() << "\n";
    if (!saved.failed.empty()) std::cerr << "dotsmith: cannot write " << saved.failed.string() << "\n";
}

}  // namespace ds
