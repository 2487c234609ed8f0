#include "host/sdl/SdlVideo.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/ScreenLayout.h"
#include "host/VisibleBell.h"

namespace ds {

namespace {

// A window at the 4:3 shape, as large as twice the page across where the
// desktop has room for it.
void defaultWindowSize(int& w, int& h) {
    w = 1280;
    h = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const int maxH = usable.h * 9 / 10;
    const int maxW = usable.w * 9 / 10;
    if (h > maxH || w > maxW) {
        h = std::min(maxH, maxW * 3 / 4);
        w = h * 4 / 3;
    }
    w = std::max(w, 320);
    h = std::max(h, 240);
}

}  // namespace

SdlVideo::SdlVideo(const SdlOptions& options)
    : rgb_(static_cast<std::size_t>(kScreenPixels) * 3),
      integerScaling_(options.integerScaling),
      fullscreen_(options.fullscreen),
      startedFullscreen_(options.fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError(std::string("cannot open the display: ") + SDL_GetError());
    if (!windowIsVisible(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("no display to show a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    createWindow(options);
}

void SdlVideo::createWindow(const SdlOptions& options) {
    int w = options.windowWidth, h = options.windowHeight;
    if (w <= 0 || h <= 0) defaultWindowSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("DOTSMITH", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) throw SdlError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 320, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw SdlError(std::string("cannot draw in the window: ") + SDL_GetError());
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                 kPageWidth, kPageHeight);
    if (!texture_) throw SdlError(std::string("cannot make the screen texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

SdlVideo::~SdlVideo() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlVideo::draw(const DisplayState& display, bool blinkVisible) {
    RenderOptions options;
    options.blinkVisible = blinkVisible;
    options.textCursor = true;
    border_ = renderScreenRgb(display, options, std::span<std::uint8_t, kScreenPixels * 3>(rgb_));
    upload();
    redraw();
}

void SdlVideo::upload() {
    SDL_UpdateTexture(texture_, nullptr, rgb_.data(), kPageWidth * 3);
}

void SdlVideo::redraw() {
    // Sizes in drawable pixels, which on a high-density screen are finer
    // than the window's own units.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const ScreenRect r = layoutScreen(outW, outH, integerScaling_);
    const Rgb border = borderFlash_ ? flashColour(border_) : border_;
    SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlVideo::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    redraw();
}

void SdlVideo::toggleIntegerScaling() {
    integerScaling_ = !integerScaling_;
    redraw();
}

DesktopReport SdlVideo::desktopReport() const {
    DesktopReport report;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) return report;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) report.modePixels = AreaSize{mode.w, mode.h};
    SDL_Rect r;
    if (SDL_GetDisplayBounds(display, &r) == 0) report.bounds = AreaSize{r.w, r.h};
    if (SDL_GetDisplayUsableBounds(display, &r) == 0) report.usableBounds = AreaSize{r.w, r.h};
    return report;
}

void SdlVideo::setKeyboardGrab(bool on) { SDL_SetWindowKeyboardGrab(window_, on ? SDL_TRUE : SDL_FALSE); }

}  // namespace ds
