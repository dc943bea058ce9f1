// World-space drawing: shapes given in world (or an object's local) coordinates are carried
// through the current model transform and the camera onto the backend. Everything that draws in
// the game world (shapes, skeletons, particles, line renderers) draws through a Painter.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/backend.h"
#include "engine/render/camera.h"

namespace engine {

class Painter {
  public:
    Painter(RenderBackend& backend, const Camera& camera);

    // Model transform applied before the camera; identity by default.
    void SetModel(const Affine2& model);
    const Affine2& model() const { return model_; }
    // Multiplies every colour's alpha (canvas groups, fades).
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void FillPolygon(std::span<const Vec2> points, Color color);
    void FillCircle(Vec2 center, float radius, Color color);
    // Width in world units.
    void Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps = true);
    // A connected stroke through the points, with round joints.
    void Polyline(std::span<const Vec2> points, float width, Color color);
    void FillRect(Vec2 min, Vec2 max, Color color);
    // Text whose line height is the given world height, anchored at the top by alignment.
    void Text(std::string_view text, Vec2 pos, float worldHeight, Color color,
              TextAlign align = TextAlign::Center, Color outline = {0, 0, 0, 0});

    RenderBackend& backend() { return backend_; }
    const Camera& camera() const { return camera_; }
    // World units to pixels under the current model and camera (uses the model's mean scale).
    float ScaleToPixels(float worldLength) const;

  private:
    Color Fade(Color c) const { return alpha_ >= 1.0f ? c : c.Faded(alpha_); }

    RenderBackend& backend_;
    const Camera& camera_;
    Affine2 model_;
    Affine2 toScreen_;
    float alpha_ = 1.0f;
    std::vector<Vec2> scratch_;
};

}  // namespace engine
