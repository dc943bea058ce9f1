// The SDL backends: a window with an accelerated (or software) renderer, or an offscreen
// 32-bit surface drawn by SDL's software renderer, whose pixels are the same on every machine.
// Shapes go through SDL_RenderGeometry with feathered rims, or, on the software renderer, as
// anti-aliased rectangle runs; text through TextRenderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/render/backend.h"
#include "engine/render/sdl_runtime.h"
#include "engine/render/shape_mesher.h"
#include "engine/render/span_fill.h"
#include "engine/render/text_renderer.h"

namespace engine {

class SdlRenderBackend final : public RenderBackend {
  public:
    // nullptr, with one logged line, when SDL cannot provide it.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(const BackendOptions& options);
    ~SdlRenderBackend() override;

    int width() const override;
    int height() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillPolygon(std::span<const Vec2> points, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void DrawLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) override;
    void DrawText(std::string_view text, Vec2 pos, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void SetClip(std::optional<RectI> clip) override;
    bool SaveScreenshot(const std::string& path) override;
    std::vector<Color> ReadPixels() override;
    std::optional<Color> ReadPixel(int x, int y) override;
    bool Resize(int width, int height) override;
    bool SetFullscreen(bool on) override;
    bool IsFullscreen() const override;
    std::pair<int, int> WindowedSize() const override;
    bool IsWindow() const override { return window_ != nullptr; }
    // The software renderer draws straight on its surface (the window's or our own), which
    // keeps its pixels; an accelerated one's buffers are undefined after a present.
    bool KeepsPicture() const override { return software_; }
    Vec2 PixelsPerPoint() const override;

    // For code that draws straight through SDL (benchmarks, the floor load).
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    bool HasFont() const { return text_ && text_->available(); }

  private:
    explicit SdlRenderBackend(bool withVideo);
    // Sends what the mesher holds: the core opaque when it can be, the rim blended.
    void Submit();
    bool FillAxisAlignedRect(std::span<const Vec2> points, Color color);
    void FinishSetup();
    // The software renderer's path: the mesher's outline filled as rectangles.
    void FillOutline();
    // Where drawing lands: the output, narrowed by the clip rectangle when one is set.
    SDL_Rect ClipRect() const;
    // True when the box between lo and hi misses the clip entirely.
    bool OutsideClip(Vec2 lo, Vec2 hi) const;

    SdlRuntimeLease lease_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
    ShapeMesher mesher_;
    std::vector<int> joined_;
    SpanFill spans_;
    bool software_ = false;
};

}  // namespace engine
