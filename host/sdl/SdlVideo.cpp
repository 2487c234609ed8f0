#include "host/sdl/SdlVideo.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/VisibleBell.h"
#include "host/sdl/RendererView.h"
#include "host/sdl/SurfaceView.h"
#include "host/sdl/X11WindowFit.h"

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
        // With 1366 x 768 usable, the limits are 1229 and 691; the height becomes min(691, 921) =
        // 691 and the width 691 * 4 / 3 = 921.
        h = std::min(maxH, maxW * 3 / 4);
        w = h * 4 / 3;
    }
    // The same least size that createWindow sets for the window.
    w = std::max(w, 320);
    h = std::max(h, 240);
}

}  // namespace

std::optional<VideoPath> videoPathNamed(std::string_view name) {
    if (name == "auto") return VideoPath::Auto;
    if (name == "gpu") return VideoPath::Gpu;
    if (name == "cpu") return VideoPath::Cpu;
    return std::nullopt;
}

SdlVideo::SdlVideo(const SdlOptions& options)
    : frame_(kScreenPixels),
      integerScaling_(options.integerScaling),
      fullscreen_(options.fullscreen),
      startedFullscreen_(options.fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError(std::string("cannot open the display: ") + SDL_GetError());
    if (!windowIsVisible(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        // The destructor does not run when the constructor throws, so the subsystem opened above
        // is given back here.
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
    chooseView(options.video);
    // After the view, as a renderer may make the window anew.
    if (fullscreen_) fitX11WindowToSdl(window_);
}

// A renderer where a graphics processor draws for it; without one, a
// renderer draws the whole window again for each frame on the processor,
// and the window's own surface, of which only what changed is sent, costs
// a small part of that.
void SdlVideo::chooseView(VideoPath path) {
    if (path != VideoPath::Cpu) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer && path == VideoPath::Gpu) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer && (path == VideoPath::Gpu || RendererView::drawsOnGpu(renderer))) {
            view_ = std::make_unique<RendererView>(renderer);
            return;
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (path == VideoPath::Gpu) throw SdlError(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    // The surface in the window's own memory, not in a texture of a renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) throw SdlError(std::string("cannot draw in the window: ") + SDL_GetError());
    view_ = std::make_unique<SurfaceView>(window_);
}

SdlVideo::~SdlVideo() {
    // The view draws in the window and may own its renderer, so it goes before the window does.
    view_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlVideo::draw(const DisplayState& display, bool blinkVisible) {
    RenderOptions options;
    options.blinkVisible = blinkVisible;
    options.textCursor = true;
    // One call fills `frame_` and returns the palette index of the border.
    border_ = kAdapterPalette[renderScreenIndices(display, options, std::span<std::uint8_t, kScreenPixels>(frame_))];
    show(whole_);
}

void SdlVideo::redraw() { show(true); }

void SdlVideo::show(bool whole) {
    // `border_` keeps the plain colour, so a flash can end without rendering the frame again.
    const Rgb border = borderFlash_ ? flashColour(border_) : border_;
    view_->show(ScreenFrame(frame_.data(), kScreenPixels), border, integerScaling_, whole);
    // A request for a whole drawing holds for one show.
    whole_ = false;
}

void SdlVideo::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back to the window as it was, also where no window manager restores it.
    if (!fullscreen_ && windowed_.w > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fitX11WindowToSdl(window_);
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
    // Each measure is asked for separately, and one that SDL cannot give leaves its field as it
    // was while the others are still filled in.
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) report.modePixels = AreaSize{mode.w, mode.h};
    SDL_Rect r;
    if (SDL_GetDisplayBounds(display, &r) == 0) report.bounds = AreaSize{r.w, r.h};
    if (SDL_GetDisplayUsableBounds(display, &r) == 0) report.usableBounds = AreaSize{r.w, r.h};
    return report;
}

void SdlVideo::setKeyboardGrab(bool on) { SDL_SetWindowKeyboardGrab(window_, on ? SDL_TRUE : SDL_FALSE); }

// X turns a title into the window's name by the locale's character set,
// and the program runs in the "C" locale, which has only ASCII: for a title
// beyond it, the UTF-8 one for the call. An ASCII title stays a plain
// string, which every tool reads.
void SdlVideo::setTitle(const char* title) {
    const bool ascii =
        std::all_of(title, title + std::strlen(title), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = now ? now : "C";
    const bool utf8 = !ascii && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    SDL_SetWindowTitle(window_, title);
    if (utf8) std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace ds
