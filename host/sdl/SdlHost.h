#pragma once

#include <SDL.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/KeyMapping.h"
#include "host/KeyPlayback.h"
#include "host/KeyRecorder.h"
#include "host/VisibleBell.h"
#include "host/sdl/EndSignals.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlOptions.h"
#include "host/sdl/SdlPointer.h"
#include "host/sdl/SdlVideo.h"
#include "host/sdl/SystemCursor.h"
#include "machine/Host.h"
#include "machine/Machine.h"

namespace ds {

// The desktop host: a window, the keyboard, the speaker and a real clock.
// Every wait blocks in the event queue; nothing spins.
class SdlHost final : public Host {
public:
    explicit SdlHost(const SdlOptions& options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // The program's keyboard model: its Caps Lock and Num Lock decide what
    // the keys type, and the Lock keys change it.
    void attachKeyboard(KeyboardState* keyboard) { keyboard_ = keyboard; }

    // The adapter check: whether the desktop has room for the 640 x 200 screen.
    bool showsScreen() const { return desktopShowsScreen(video_.desktopReport(), video_.startedFullscreen()); }

    // Every key the program takes from now on goes into the recording.
    void record(std::unique_ptr<KeyRecorder> recorder) { recorder_ = std::move(recorder); }
    // Ends the recording, if any: how it ended.
    [[nodiscard]] RecordingEnd finishRecording();
    // The program gets these keys first, `keysPerSecond` of them a second;
    // keys typed meanwhile are ignored, and the close box ends the playing.
    void play(std::vector<KeyEvent> keys, double keysPerSecond);
    // Keys typed for the user before any of theirs, as if from the keyboard.
    void type(const std::vector<KeyEvent>& keys) { keys_.insert(keys_.begin(), keys.begin(), keys.end()); }

    std::optional<KeyEvent> pollKey() override;
    KeyEvent waitKey() override;
    void present(const DisplayState& display) override;
    void startTone(int hz, int milliseconds) override;
    double nowMs() override;
    void sleepUntilMs(double t) override;
    // The title names the picture and marks changes not yet saved.
    void showPictureStatus(const std::string& name, bool unsaved) override;

private:
    struct SdlLibrary {
        SdlLibrary();
        ~SdlLibrary();
    };

    void pumpEvents();
    void endIfAsked() const;
    void waitForEvent(double untilMs);
    void handle(const SDL_Event& event);
    void keyDown(const SDL_KeyboardEvent& key);
    void keyUp(const SDL_KeyboardEvent& key);
    void textTyped(const char* utf8);
    void hostAction(KeyActionKind kind);
    void pushKey(KeyEvent key);
    void pushPoint(Point pixel);
    std::optional<KeyEvent> takeKey();
    void stopPlaying();
    void recordingFailed();
    std::string title() const;
    void saveScreenshot();

    double clockMs() const;
    double nextScreenChangeMs() const;
    void refresh(bool idle);

    SdlLibrary library_;
    SdlOptions options_;
    SdlVideo video_;
    SdlAudio audio_;
    VisibleBell bell_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();

    KeyboardState* keyboard_ = nullptr;
    KeyboardState ownKeyboard_;
    std::deque<KeyEvent> keys_;
    std::optional<KeyPlayback> playback_;
    std::unique_ptr<KeyRecorder> recorder_;
    bool recordingFailed_ = false;
    AltKeypadEntry altEntry_;
    SdlPointer pointer_;
    SystemCursor cursor_;
    bool textAllowed_ = true;
    bool grab_ = true;
    int emptyPolls_ = 0;

    const DisplayState* display_ = nullptr;
    std::uint64_t drawnGeneration_ = ~0ull;
    bool drawnBlink_ = true;
    bool drawnFlash_ = false;
    bool mustRedraw_ = true;
    double lastFrameMs_ = -1e9;

    std::string title_ = "DOTSMITH";
    std::uint32_t endEvent_ = SDL_RegisterEvents(1);
    EndSignals endSignals_{endEvent_};
    bool endAsked_ = false;
};

}  // namespace ds
