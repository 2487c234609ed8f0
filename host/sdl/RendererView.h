#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "host/sdl/SdlOptions.h"
#include "host/sdl/WindowView.h"

namespace ds {

// An SDL renderer with the screen in a texture, drawn scaled each frame:
// the way for a window a graphics processor draws. Only the rows that
// changed are sent to the texture.
class RendererView : public WindowView {
public:
    // Takes over the renderer.
    explicit RendererView(SDL_Renderer* renderer);
    ~RendererView() override;
    RendererView(const RendererView&) = delete;
    RendererView& operator=(const RendererView&) = delete;

    void show(ScreenFrame frame, Rgb border, bool integerScaling, bool whole) override;

    // Whether a renderer draws with a graphics processor: not SDL's own
    // software renderer, nor an OpenGL that rasterizes on the processor.
    static bool drawsOnGpu(SDL_Renderer* renderer);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::uint8_t> shown_;  // the frame in the texture
    std::vector<std::uint8_t> rgb_;
    std::vector<ScreenSpan> spans_;
    bool valid_ = false;
};

}  // namespace ds
