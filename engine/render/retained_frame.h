// A window's picture kept from frame to frame. Each frame's drawing is first recorded as a list
// of calls (the frame is a function of them: the backend draws nothing else); a list equal to
// the last one draws nothing at all, and a changed one draws again only the screen areas its
// changed calls touch, over the pixels the last frame left, when the backend keeps them. A menu
// at rest then costs almost nothing, and a small animation costs its own area.
// Depends on the backend interface only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/backend.h"

namespace engine {

// The calls of one frame, in order, with the clip each was drawn under.
class DrawList final : public RenderBackend {
  public:
    enum class Kind : uint8_t { Polygon, Circle, Line, Text };
    struct Call {
        Kind kind = Kind::Polygon;
        Color color{};
        Vec2 a, b;          // circle centre; line ends; text position
        float size = 0.0f;  // circle radius; line width
        bool roundCaps = false;
        TextStyle style{};
        uint32_t first = 0, count = 0;  // points (polygon) or characters (text) in the pools
        std::optional<RectI> clip;
    };

    // Sizes and text measures come from the backend the list will be drawn on.
    void Reset(RenderBackend& target);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(Color clear) override;
    void EndFrame() override {}
    void FillPolygon(std::span<const Vec2> points, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void DrawLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) override;
    void DrawText(std::string_view text, Vec2 pos, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void SetClip(std::optional<RectI> clip) override { clip_ = clip; }
    bool SaveScreenshot(const std::string&) override { return false; }
    Vec2 PixelsPerPoint() const override;

    const std::vector<Call>& calls() const { return calls_; }
    Color clearColor() const { return clear_; }
    bool SameCall(size_t i, const DrawList& other, size_t j) const;
    // The pixels a call may touch (within its clip); empty when none.
    RectI Bounds(size_t i) const;
    // Draws calls onto the target: all of them under their own clips, or, with an area, only
    // those reaching into it, each clipped to it as well.
    void Play(RenderBackend& target, std::optional<RectI> area) const;

  private:
    RenderBackend* target_ = nullptr;
    int width_ = 0, height_ = 0;
    Color clear_{};
    std::optional<RectI> clip_;
    std::vector<Call> calls_;
    std::vector<Vec2> points_;
    std::string text_;
};

class RetainedFrame {
  public:
    enum class Outcome { Unchanged, Partial, Whole };

    // Records what `draw` draws, then draws on the target what differs from the last frame
    // drawn there (the whole frame when nothing is kept or much changed). The caller shows the
    // frame unless the outcome is Unchanged.
    Outcome Draw(RenderBackend& target, const std::function<void(RenderBackend&)>& draw);
    // The next frame is drawn whole (the window was uncovered, its pixels may be gone).
    void Invalidate() { valid_ = false; }
    // The screen areas the last partial frame drew.
    const std::vector<RectI>& lastAreas() const { return areas_; }

  private:
    // Collects the changed areas into areas_; false when the whole frame should be drawn.
    bool Changes(const DrawList& was, const DrawList& now);
    DrawList lists_[2];
    int current_ = 0;
    bool valid_ = false;
    std::vector<RectI> areas_;
};

}  // namespace engine
