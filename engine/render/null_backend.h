// A backend that draws nothing and needs no SDL: most tests, and servers of the game logic.
#pragma once

#include "engine/render/backend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
  public:
    NullRenderBackend(int width, int height) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool Resize(int width, int height) override {
        if (width <= 0 || height <= 0) return false;
        width_ = width;
        height_ = height;
        return true;
    }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillPolygon(std::span<const Vec2>, Color) override {}
    void FillCircle(Vec2, float, Color) override {}
    void DrawLine(Vec2, Vec2, float, Color, bool) override {}
    void DrawText(std::string_view, Vec2, const TextStyle&) override {}
    // A rough estimate (half the line height per character) so layouts still have sizes.
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void SetClip(std::optional<RectI>) override {}
    bool SaveScreenshot(const std::string&) override { return false; }

  private:
    int width_, height_;
};

}  // namespace engine
