#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "host/DesktopRoom.h"
#include "host/sdl/SdlOptions.h"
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

    // Renders the display state and shows it.
    void draw(const DisplayState& display, bool blinkVisible);
    // Shows the last frame again (after a resize or an uncovering).
    void redraw();

    // The border shows the flash colour instead of its own until turned
    // off; the page is drawn as it is.
    void setBorderFlash(bool on) { borderFlash_ = on; }
    void setTitle(const char* title) { SDL_SetWindowTitle(window_, title); }
    void toggleFullscreen();
    void toggleIntegerScaling();
    void setKeyboardGrab(bool on);
    // What the desktop tells of the display the window opened on.
    DesktopReport desktopReport() const;
    bool startedFullscreen() const { return startedFullscreen_; }
    Uint32 windowId() const { return SDL_GetWindowID(window_); }

private:
    void createWindow(const SdlOptions& options);
    void upload();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::uint8_t> rgb_;
    Rgb border_{};
    bool borderFlash_ = false;
    bool integerScaling_;
    bool fullscreen_;
    bool startedFullscreen_;
};

}  // namespace ds
