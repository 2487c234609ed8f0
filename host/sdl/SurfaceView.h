#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/sdl/WindowView.h"

namespace ds {

// The window's own surface, written by the processor, for a window without
// a graphics processor behind it (a virtual machine, a remote desktop): of
// each new frame only the rows that changed are scaled and sent, as
// rectangles; a cursor step sends a few hundred pixels, not the window.
class SurfaceView : public WindowView {
public:
    explicit SurfaceView(SDL_Window* window);
    ~SurfaceView() override;
    SurfaceView(const SurfaceView&) = delete;
    SurfaceView& operator=(const SurfaceView&) = delete;

    void show(ScreenFrame frame, Rgb border, bool integerScaling, bool whole) override;

private:
    // The window's surface and how the screen lies in it; false when the
    // window has none now.
    bool takeSurface(bool integerScaling, bool& fresh);
    void drawBorder(std::vector<SDL_Rect>& sent);
    void drawSpans(ScreenFrame frame, const std::vector<ScreenSpan>& spans, std::vector<SDL_Rect>& sent);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    int surfaceW_ = 0, surfaceH_ = 0;
    // Where the pixels are drawn: the window's surface when its pixels are
    // 32-bit, else a 32-bit copy blitted to it.
    SDL_Surface* drawn_ = nullptr;
    SDL_Surface* own_ = nullptr;
    std::optional<ScreenScale> scale_;
    std::array<std::uint32_t, 16> colours_{};
    std::vector<std::uint8_t> shown_;  // the frame in the window
    Rgb shownBorder_{};
    bool valid_ = false;  // whether the window shows shown_ and shownBorder_
    std::vector<ScreenSpan> spans_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace ds
