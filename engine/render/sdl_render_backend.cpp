/*
 * Turns shape, text and clip calls into SDL renderer calls, on either a window or a memory
 * surface. A factory creates the target and its renderer, then FinishSetup picks the drawing path,
 * and until it has run there is no text renderer. Shapes that need smooth edges pass through one
 * shared mesher: it is cleared, given a single shape and emptied onto the renderer by Submit
 * before the next. Plain upright rectangles, and thin lines in software, skip it. Blending is the
 * renderer's resting mode, so code that switches it off puts it back.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/render_floor.h"

namespace engine {
namespace {

// The readback functions hand SDL arrays of Color with a row pitch of w * 4, so a larger Color
// would shift every row and a smaller one would overrun the buffer.
static_assert(sizeof(Color) == 4, "Color is read back as packed RGBA bytes");

// SDL_GetError reports the latest failure, so call this before any cleanup that could replace the
// message.
void LogSdlFailure(const std::string& what) {
    Log::Error("render: " + what + ": " + SDL_GetError());
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(bool withVideo) : lease_(withVideo) {}

// Teardown runs from dependents to owners: text, then the renderer, then the surface or window it
// draws on. lease_ is the first member, so it is destroyed after this body and after the other
// members. The null checks let a factory drop a half-built backend on failure.
SdlRenderBackend::~SdlRenderBackend() {
    text_.reset();  // its textures belong to the renderer
    if (renderer_) {
        ForgetRenderFloorLoad(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("render: offscreen size must be positive, got " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    // From here an early return destroys b, whose destructor frees whatever was already created.
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend(false));
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b->surface_) {
        LogSdlFailure("cannot create the offscreen surface");
        return nullptr;
    }
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        LogSdlFailure("cannot create the offscreen renderer");
        return nullptr;
    }
    b->FinishSetup();
    return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const BackendOptions& options) {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend(true));
    if (!b->lease_.videoOk()) {
        LogSdlFailure("no display available for a window");
        return nullptr;
    }
    // With no display SDL falls back to its invisible offscreen driver; a window nobody can see
    // is no window, unless that driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0 && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Log::Error("render: no display available for a window (SDL chose its offscreen driver)");
        return nullptr;
    }
    // With high DPI allowed, the window's size in points can differ from the renderer's output in
    // pixels; PixelsPerPoint gives the ratio.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Sizes below 1 are raised to 1 here, whereas CreateOffscreen refuses them.
    b->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!b->window_) {
        LogSdlFailure("no display available for a window");
        return nullptr;
    }
    Uint32 accel = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, accel);
    // A failed accelerated renderer is not logged, since the software one may still serve.
    // FinishSetup later asks the renderer itself which kind it is.
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        LogSdlFailure("cannot create a renderer for the window");
        return nullptr;
    }
    b->FinishSetup();
    return b;
}

bool SdlRenderBackend::SetFullscreen(bool on) {
    if (!window_) return false;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogSdlFailure(on ? "cannot go full screen" : "cannot leave full screen");
        return false;
    }
    return true;
}

bool SdlRenderBackend::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain full screen bit too, so this test is true
    // for either mode.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The size in window points, not pixels, and only while the window is in its ordinary state. {0,
// 0} means there is no such size to report: offscreen, full screen, minimized or maximized.
std::pair<int, int> SdlRenderBackend::WindowedSize() const {
    if (!window_ || IsFullscreen() ||
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0)
        return {0, 0};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// A window keeps its renderer and is only asked to change size. Offscreen, the surface and
// renderer are replaced as a pair, so earlier pixels and any clip are gone.
bool SdlRenderBackend::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        return true;
    }
    // The new pair is built completely before the old one is touched, so a failure leaves the
    // backend drawing at its former size.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        LogSdlFailure("cannot resize the offscreen surface");
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        LogSdlFailure("cannot resize the offscreen renderer");
        SDL_FreeSurface(surface);
        return false;
    }
    text_.reset();  // its textures belong to the old renderer
    ForgetRenderFloorLoad(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    // The blend mode and text renderer belong to one SDL renderer, so they must be set up again
    // for the new one.
    FinishSetup();
    return true;
}

// Must run once for each new renderer, before anything is drawn with it.
void SdlRenderBackend::FinishSetup() {
    SDL_RendererInfo info{};
    // If the query fails the renderer counts as accelerated. The flag also decides what
    // KeepsPicture reports.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    mesher_.SetPixelSnapping(software_);
    // Has to agree with software_: Submit reads only the outline on the software path and only
    // vertices and indices on the other.
    mesher_.SetOutlineOnly(software_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<TextRenderer>(renderer_);
}

// For example, an 800x600 window with a 1600x1200 output gives {2, 2}. Offscreen, or when a size
// is not positive, the answer is {1, 1}, so callers can divide by it.
Vec2 SdlRenderBackend::PixelsPerPoint() const {
    if (!window_) return {1.0f, 1.0f};
    int points_w = 0, points_h = 0, pixels_w = 0, pixels_h = 0;
    SDL_GetWindowSize(window_, &points_w, &points_h);
    SDL_GetRendererOutputSize(renderer_, &pixels_w, &pixels_h);
    if (points_w <= 0 || points_h <= 0 || pixels_w <= 0 || pixels_h <= 0) return {1.0f, 1.0f};
    return {float(pixels_w) / float(points_w), float(pixels_h) / float(points_h)};
}

// Measured in output pixels, the unit of drawing and clipping, and asked afresh each time because
// a window can change size between calls.
int SdlRenderBackend::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    // A clip left over from the last frame would otherwise go on cutting this frame's shapes.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
    // An offscreen surface has nothing to present, but SDL may still hold queued commands; the
    // flush carries them out so the surface has the finished picture.
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

void SdlRenderBackend::FillOutline() {
    const auto& outline = mesher_.outline();
    if (outline.empty()) return;
    // Spans are computed only inside the current clip, so the parts of a shape beyond it yield no
    // rectangles.
    spans_.Fill(outline, ClipRect());
    const Color c = mesher_.outlineColor();
    // Each level holds the rectangles with the same share of coverage, so one colour and one call
    // serve them all.
    for (int l = 1; l <= SpanFill::kLevels; ++l) {
        const auto& rects = spans_.level(l);
        if (rects.empty()) continue;
        // The colour's alpha scaled by l / kLevels, rounded to nearest. At the top level it equals
        // c.a exactly, so the inside of an opaque shape gets 255 and skips blending. Were kLevels
        // 16, alpha 128 at level 4 would give (512 + 8) / 16 = 32.
        const int alpha = (int(c.a) * l + SpanFill::kLevels / 2) / SpanFill::kLevels;
        if (alpha == 0) continue;
        SDL_SetRenderDrawBlendMode(renderer_,
                                   alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, Uint8(alpha));
        SDL_RenderFillRects(renderer_, rects.data(), int(rects.size()));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Submit() {
    if (software_) {
        FillOutline();
        return;
    }
    const auto& verts = mesher_.vertices();
    const auto& core = mesher_.coreIndices();
    const auto& rim = mesher_.rimIndices();
    if (verts.empty()) return;
    const int nv = int(verts.size());
    // One shape per call, so one colour: the first core vertex tells whether it is opaque.
    if (!core.empty() && verts[size_t(core.front())].color.a == 255) {
        // An opaque core skips blending, which the software renderer does per triangle.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Core and rim index the same vertex array, so the two calls differ only in their indices
        // and blend mode.
        SDL_RenderGeometry(renderer_, nullptr, verts.data(), nv, core.data(), int(core.size()));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (!rim.empty())
            SDL_RenderGeometry(renderer_, nullptr, verts.data(), nv, rim.data(), int(rim.size()));
        return;
    }
    // A translucent shape blends throughout, so core and rim can go in one call. joined_ is a
    // member so that its storage is reused from shape to shape.
    joined_.assign(core.begin(), core.end());
    joined_.insert(joined_.end(), rim.begin(), rim.end());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!joined_.empty())
        SDL_RenderGeometry(renderer_, nullptr, verts.data(), nv, joined_.data(),
                           int(joined_.size()));
}

void SdlRenderBackend::FillPolygon(std::span<const Vec2> points, Color color) {
    if (FillAxisAlignedRect(points, color)) return;
    mesher_.Clear();
    mesher_.AddPolygon(points, color);
    Submit();
}

// Upright rectangles (backgrounds, bands, panels' bodies) need no rim: their edges have no stairs.
// A plain rectangle fill is many times cheaper than triangles on the software renderer.
bool SdlRenderBackend::FillAxisAlignedRect(std::span<const Vec2> p, Color color) {
    // Returning false means nothing was drawn and the caller must mesh the shape instead.
    if (p.size() != 4 || color.a == 0) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % 4];
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
        // An edge that changes in both x and y is slanted, which rules out the plain fill. Each
        // point takes its turn as a, so the finite check above covers all four.
        if (std::fabs(a.x - b.x) > 1e-3f && std::fabs(a.y - b.y) > 1e-3f) return false;
    }
    const float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const float x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const float y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return false;
    // Edges are rounded rather than the width, so neighbours sharing an edge meet without gap or
    // overlap: 0 to 10.5 and 10.5 to 20 both round the shared edge to 11.
    const int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
    const SDL_Rect r{ix0, iy0, int(std::lround(x1)) - ix0, int(std::lround(y1)) - iy0};
    // A sliver can round away, as 10.2 to 10.4 does to width 0; the mesher then gets it.
    if (r.w <= 0 || r.h <= 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Boxes that merely touch the clip's edge count as inside. Comparisons with NaN are false, so a
// NaN corner never causes a shape to be skipped by itself.
bool SdlRenderBackend::OutsideClip(Vec2 lo, Vec2 hi) const {
    const SDL_Rect c = ClipRect();
    return hi.x < float(c.x) || lo.x > float(c.x + c.w) || hi.y < float(c.y) ||
           lo.y > float(c.y + c.h);
}

void SdlRenderBackend::FillCircle(Vec2 center, float radius, Color color) {
    // Scenery off the screen costs no outline (the feathered rim reaches a little past it).
    const Vec2 reach{radius + 2.0f, radius + 2.0f};
    if (software_ && OutsideClip(center - reach, center + reach)) return;
    mesher_.Clear();
    mesher_.AddCircle(center, radius, color);
    Submit();
}

void SdlRenderBackend::DrawLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
    // The full width is used where half would reach the line's sides, so the box errs towards
    // drawing.
    const Vec2 reach{width + 2.0f, width + 2.0f};
    if (software_ && OutsideClip(Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} - reach,
                                 Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} + reach))
        return;
    // Zero, negative or non-finite input falls through to the mesher. Caps are ignored on this
    // path.
    if (software_ && width <= 1.0f && color.a > 0 && std::isfinite(width) && width > 0.0f &&
        std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)) {
        // A hairline goes through the renderer's own line drawing, faded by the share of a
        // pixel it covers.
        const Color c = color.Faded(width);
        SDL_SetRenderDrawBlendMode(renderer_,
                                   c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    mesher_.Clear();
    mesher_.AddLine(a, b, width, color, roundCaps);
    Submit();
}

void SdlRenderBackend::DrawText(std::string_view text, Vec2 pos, const TextStyle& style) {
    if (text_) text_->Draw(text, pos, style);
}

Vec2 SdlRenderBackend::MeasureText(std::string_view text, const TextStyle& style) {
    return text_ ? text_->Measure(text, style) : Vec2{};
}

// With an 800x600 output, a 200x200 clip at (700, 500) gives {700, 500, 100, 100}. A clip wholly
// outside gives an empty rectangle, not the full output.
SDL_Rect SdlRenderBackend::ClipRect() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SDL_Rect full{0, 0, w, h};
    if (!SDL_RenderIsClipEnabled(renderer_)) return full;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Rect out{};
    return SDL_IntersectRect(&full, &clip, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

void SdlRenderBackend::SetClip(std::optional<RectI> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Negative sizes become 0, which is still a set clip, unlike nullopt, which removes clipping.
    const SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Rows run from the top without padding, so pixel (x, y) is at y * w + x. An empty vector means a
// failed read or an output without area.
std::vector<Color> SdlRenderBackend::ReadPixels() {
    const int w = width(), h = height();
    std::vector<Color> pixels(size_t(w) * size_t(h));
    if (pixels.empty()) return pixels;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) !=
        0) {
        LogSdlFailure("cannot read the frame back");
        pixels.clear();
    }
    return pixels;
}

std::optional<Color> SdlRenderBackend::ReadPixel(int x, int y) {
    // SDL would clip an outside rectangle away and leave c unwritten, so such positions are
    // refused first.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return std::nullopt;
    const SDL_Rect r{x, y, 1, 1};
    Color c;
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, &c, 4) != 0)
        return std::nullopt;
    return c;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    const int w = width(), h = height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        LogSdlFailure("screenshot to " + path + " failed");
        return false;
    }
    // The steps stop at the first failure. SDL chooses the surface's row length, hence shot->pitch
    // rather than w * 4.
    bool ok = !path.empty() &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) LogSdlFailure("screenshot to '" + path + "' failed");
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
