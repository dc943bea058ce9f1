// Simple particle effects inside a canvas: round sparks thrown from the element's centre that
// fall, shrink and fade. Drawn as a screen renderer with its own sort order so it can sit between
// canvases (a layer sets it from its own order). Real time.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/render/render_system.h"

namespace engine {

class UiParticles : public ScreenRenderer {
  public:
    float rate = 20.0f;  // per second while emitting
    float lifetime = 1.2f;
    float speed = 260.0f;  // canvas units per second
    float spreadDeg = 360.0f;
    float directionDeg = -90.0f;  // up on screen
    float gravity = 400.0f;
    float size = 8.0f;
    std::vector<Color> colors{Color::Hex(0xFFD166), Color::Hex(0xEF476F), Color::Hex(0x06D6A0)};
    bool emitting = true;

    void Burst(int count);
    size_t aliveCount() const { return parts_.size(); }
    void DrawScreen(RenderBackend& backend) override;

  protected:
    void Update() override;

  private:
    struct Part {
        Vec2 pos, vel;
        float age, life;
        Color color;
    };
    void Emit();
    std::vector<Part> parts_;
    float carry_ = 0.0f;
    Random rng_{0x5EED};  // our own draws: effects must not shift the game's random sequence
};

}  // namespace engine
