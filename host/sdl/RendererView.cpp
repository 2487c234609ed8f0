/*
 * Compares each frame with the copy of the last one, converts the changed rows to RGB, uploads
 * them, and draws the whole texture scaled over the border colour. The copy in shown_ must match
 * what the texture holds, because the next comparison relies on it. The view owns both the
 * renderer and the texture.
 */
#include "host/sdl/RendererView.h"

#include <cstring>
#include <string>

#include "host/ScreenLayout.h"

namespace ds {

namespace {

#if defined(_WIN32)
#define DOTSMITH_GL_CALL __stdcall
#else
#define DOTSMITH_GL_CALL
#endif

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Mesa's rasterizers that run on the processor, by the names they give.
bool rasterizesOnProcessor(const char* glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(glRenderer, name)) return true;
    return false;
}

}  // namespace

bool RendererView::drawsOnGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return false;
    // Six characters are compared, so that opengles and opengles2 match as well.
    if (std::strncmp(info.name, "opengl", 6) != 0) return true;  // Direct3D, Metal and the like
    // The OpenGL renderer leaves its context current.
    using GetString = const unsigned char*(DOTSMITH_GL_CALL*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // When the driver cannot be asked, the renderer counts as a graphics processor's; when it is
    // asked and gives no name, it does not.
    if (!getString || !SDL_GL_GetCurrentContext()) return true;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    return name && !rasterizesOnProcessor(name);
}

RendererView::RendererView(SDL_Renderer* renderer)
    : renderer_(renderer), shown_(kScreenPixels), rgb_(static_cast<std::size_t>(kScreenPixels) * 3) {
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, kPageWidth, kPageHeight);
    if (!texture_) {
        // A constructor that throws gets no destructor call, so the renderer taken over is
        // destroyed here.
        SDL_DestroyRenderer(renderer_);
        throw SdlError(std::string("cannot make the screen texture: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

RendererView::~RendererView() {
    // The texture goes first: destroying a renderer frees its textures too.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

void RendererView::show(ScreenFrame frame, Rgb border, bool integerScaling, bool whole) {
    // Rows that changed go to the texture, consecutive ones together.
    spans_.clear();
    // Before the first frame shown_ holds only zeros that were never uploaded, so comparing with
    // it could skip rows the texture lacks.
    if (valid_ && !whole) {
        findChangedSpans(ScreenFrame(shown_.data(), kScreenPixels), frame, spans_);
    } else {
        for (int y = 0; y < kPageHeight; ++y) spans_.push_back({y, 0, kPageWidth - 1});
    }
    // Changed rows 3, 4, 5 and 9 make two uploads: three rows from 3, then one row from 9. The
    // spans' columns are not used, as full rows are sent.
    for (std::size_t i = 0; i < spans_.size();) {
        std::size_t j = i + 1;
        while (j < spans_.size() && spans_[j].y == spans_[j - 1].y + 1) ++j;
        const int y0 = spans_[i].y, rows = spans_[j - 1].y - y0 + 1;
        for (int p = y0 * kPageWidth; p < (y0 + rows) * kPageWidth; ++p) {
            const Rgb c = kAdapterPalette[frame[p] & 0x0F];
            rgb_[3 * p] = c.r;
            rgb_[3 * p + 1] = c.g;
            rgb_[3 * p + 2] = c.b;
        }
        const SDL_Rect r{0, y0, kPageWidth, rows};
        SDL_UpdateTexture(texture_, &r, rgb_.data() + 3 * y0 * kPageWidth, kPageWidth * 3);
        i = j;
    }
    std::copy(frame.begin(), frame.end(), shown_.begin());
    valid_ = true;

    // Sizes in drawable pixels, which on a high-density screen are finer
    // than the window's own units.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const ScreenRect r = layoutScreen(outW, outH, integerScaling);
    // The border is painted anew each time, because the back buffer's contents cannot be relied on
    // after a present.
    SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

}  // namespace ds
