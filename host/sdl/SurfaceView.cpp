/*
 * Scales page frames on the processor into the window's surface and sends only what differs from
 * the last frame shown. show() first has takeSurface() settle the surface, the palette and the
 * layout, then picks the spans, draws border and spans, and hands the gathered rectangles to SDL.
 * shown_, shownBorder_ and valid_ carry the state between calls: while valid_ is false nothing is
 * compared and the whole window is drawn.
 */
#include "host/sdl/SurfaceView.h"

#include <algorithm>

namespace ds {

namespace {

// Rows of changed pixels closer than this across are sent as one rectangle.
constexpr int kJoinGap = 64;

// Adds r to the rectangles to send, joined to the last when it lies just
// below it and near it across.
void addRect(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (!rects.empty()) {
        SDL_Rect& last = rects.back();
        // With last {100, 10, 50, 2} and r {200, 12, 20, 2}, r starts at 200, within 150 + 64, so
        // both become {100, 10, 120, 4}. The unchanged pixels between them are sent too, which
        // does no harm, as the surface already holds them.
        if (last.y + last.h == r.y && r.x <= last.x + last.w + kJoinGap && last.x <= r.x + r.w + kJoinGap) {
            const int left = std::min(last.x, r.x), right = std::max(last.x + last.w, r.x + r.w);
            last = SDL_Rect{left, last.y, right - left, last.h + r.h};
            return;
        }
    }
    rects.push_back(r);
}

}  // namespace

SurfaceView::SurfaceView(SDL_Window* window) : window_(window), shown_(kScreenPixels) {}

SurfaceView::~SurfaceView() {
    if (own_) SDL_FreeSurface(own_);
}

bool SurfaceView::takeSurface(bool integerScaling, bool& fresh) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return false;
    if (s != surface_ || s->w != surfaceW_ || s->h != surfaceH_) {
        // A new surface after a resize: its pixels are anything.
        surface_ = s;
        surfaceW_ = s->w;
        surfaceH_ = s->h;
        fresh = true;
        if (own_) SDL_FreeSurface(own_);
        own_ = nullptr;
        drawn_ = s;
        if (s->format->BytesPerPixel != 4) {
            own_ = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!own_) return false;
            drawn_ = own_;
        }
        // The values depend on the pixel format of drawn_, so they are mapped again once it is
        // chosen.
        for (int i = 0; i < 16; ++i)
            colours_[i] = SDL_MapRGB(drawn_->format, kAdapterPalette[i].r, kAdapterPalette[i].g, kAdapterPalette[i].b);
    }
    const ScreenRect r = layoutScreen(s->w, s->h, integerScaling);
    // Integer scaling can change the layout while the surface stays the same; the old border and
    // page then lie in the wrong places, so everything is drawn again.
    if (!scale_ || !(scale_->rect() == r)) {
        scale_.emplace(r);
        fresh = true;
    }
    return true;
}

// The frame around the screen in the border colour, as up to four rectangles.
void SurfaceView::drawBorder(std::vector<SDL_Rect>& sent) {
    const ScreenRect& r = scale_->rect();
    const int w = drawn_->w, h = drawn_->h;
    const Uint32 c = SDL_MapRGB(drawn_->format, shownBorder_.r, shownBorder_.g, shownBorder_.b);
    const SDL_Rect parts[] = {
        {0, 0, w, r.y},
        {0, r.y + r.h, w, h - r.y - r.h},
        {0, r.y, r.x, r.h},
        {r.x + r.w, r.y, w - r.x - r.w, r.h},
    };
    for (const SDL_Rect& p : parts) {
        if (p.w <= 0 || p.h <= 0) continue;
        SDL_FillRect(drawn_, &p, c);
        sent.push_back(p);
    }
}

void SurfaceView::drawSpans(ScreenFrame frame, const std::vector<ScreenSpan>& spans, std::vector<SDL_Rect>& sent) {
    const PixelPlane plane{static_cast<std::uint8_t*>(drawn_->pixels), drawn_->pitch};
    for (const ScreenSpan& s : spans) {
        drawScaledSpan(*scale_, frame, colours_, s, plane);
        const int x = scale_->left(s.x0), y = scale_->top(s.y);
        // x1 is the last column of the span, so the width runs to the left edge of the column
        // after it.
        addRect(sent, SDL_Rect{x, y, scale_->left(s.x1 + 1) - x, scale_->top(s.y + 1) - y});
    }
}

void SurfaceView::show(ScreenFrame frame, Rgb border, bool integerScaling, bool whole) {
    bool fresh = whole;
    if (!takeSurface(integerScaling, fresh)) {
        valid_ = false;
        return;
    }
    if (fresh) valid_ = false;
    rects_.clear();
    spans_.clear();
    if (valid_) {
        findChangedSpans(ScreenFrame(shown_.data(), kScreenPixels), frame, spans_);
    } else {
        for (int y = 0; y < kPageHeight; ++y) spans_.push_back({y, 0, kPageWidth - 1});
    }
    // Leaving here keeps shown_ and shownBorder_ as they were, so the next call finds the same
    // changes again.
    if (SDL_MUSTLOCK(drawn_) && SDL_LockSurface(drawn_) != 0) return;
    if (!valid_ || border != shownBorder_) {
        shownBorder_ = border;
        drawBorder(rects_);
    }
    drawSpans(frame, spans_, rects_);
    // Unlocked before the blit below, as SDL does not blit locked surfaces.
    if (SDL_MUSTLOCK(drawn_)) SDL_UnlockSurface(drawn_);
    std::copy(frame.begin(), frame.end(), shown_.begin());
    if (own_)
        for (SDL_Rect r : rects_) {
            SDL_Rect to = r;
            SDL_BlitSurface(own_, &r, surface_, &to);
        }
    if (!valid_)
        SDL_UpdateWindowSurface(window_);
    else if (!rects_.empty())
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    valid_ = true;
}

}  // namespace ds
