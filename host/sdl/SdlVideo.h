#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/DesktopRoom.h"
#include "host/sdl/SdlOptions.h"
#include "host/sdl/WindowView.h"
#include "raster/DisplayState.h"
#include "raster/ScreenRender.h"

namespace ds {

// The window and the pixels in it.
class SdlVideo {
public:
    explicit SdlVideo(const SdlOptions& options);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Renders the display state and shows what changed since the last frame.
    void draw(const DisplayState& display, bool blinkVisible);
    // The next draw shows the whole window anew (after a resize or an uncovering).
    void showWholeNext() { whole_ = true; }
    // Shows the last frame again, whole.
    void redraw();

    // The border shows the flash colour instead of its own until turned
    // off; the page is drawn as it is.
    void setBorderFlash(bool on) { borderFlash_ = on; }
    // The title in UTF-8, whatever the program's locale.
    void setTitle(const char* title);
    void toggleFullscreen();
    void toggleIntegerScaling();
    void setKeyboardGrab(bool on);
    // What the desktop tells of the display the window opened on.
    DesktopReport desktopReport() const;
    bool startedFullscreen() const { return startedFullscreen_; }
    Uint32 windowId() const { return SDL_GetWindowID(window_); }
    // For finding the page pixel under the pointer.
    SDL_Window* window() const { return window_; }
    bool integerScaling() const { return integerScaling_; }

private:
    void createWindow(const SdlOptions& options);
    void chooseView(VideoPath path);
    void show(bool whole);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowView> view_;
    std::vector<std::uint8_t> frame_;  // colour numbers of the last frame
    Rgb border_{};
    bool whole_ = true;
    bool borderFlash_ = false;
    bool integerScaling_;
    bool fullscreen_;
    bool startedFullscreen_;
    SDL_Rect windowed_{0, 0, 0, 0};  // the window before full screen, when known
};

}  // namespace ds
