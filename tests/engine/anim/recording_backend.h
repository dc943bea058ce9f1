// A render backend that draws nothing and remembers every primitive it was given, so tests
// can check what a skin, emitter or line asked to draw.
#pragma once

#include <string>
#include <vector>

#include "engine/render/backend.h"

namespace engine::testing {

struct DrawCall {
    enum Kind { Polygon, Circle, Line, Text } kind;
    std::vector<Vec2> points;  // polygon outline, circle centre, or line ends (screen pixels)
    float size = 0.0f;         // circle radius or line width, pixels
    Color color;
};

class RecordingBackend : public RenderBackend {
  public:
    std::vector<DrawCall> calls;

    int width() const override { return 1280; }
    int height() const override { return 720; }
    void BeginFrame(Color) override { calls.clear(); }
    void EndFrame() override {}
    void FillPolygon(std::span<const Vec2> points, Color color) override {
        calls.push_back({DrawCall::Polygon, {points.begin(), points.end()}, 0.0f, color});
    }
    void FillCircle(Vec2 center, float radius, Color color) override {
        calls.push_back({DrawCall::Circle, {center}, radius, color});
    }
    void DrawLine(Vec2 a, Vec2 b, float width, Color color, bool) override {
        calls.push_back({DrawCall::Line, {a, b}, width, color});
    }
    void DrawText(std::string_view, Vec2 pos, const TextStyle& style) override {
        calls.push_back({DrawCall::Text, {pos}, style.pixelSize, style.color});
    }
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
        return {float(text.size()) * style.pixelSize * 0.5f, style.pixelSize};
    }
    void SetClip(std::optional<RectI>) override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    size_t Count(DrawCall::Kind kind) const {
        size_t n = 0;
        for (const auto& c : calls)
            n += c.kind == kind;
        return n;
    }
};

}  // namespace engine::testing
