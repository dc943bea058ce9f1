// The result layer's vector pictures: the tournament cup (lit in its difficulty's colour, or
// dark) and the reward chest, which pops up when it appears and then bobs gently.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/graphic.h"

namespace parabola {

class CupGraphic : public engine::UiGraphic {
  public:
    CupGraphic() {
        raycastTarget = false;
        color = tint = engine::Color{255, 255, 255, 255};
    }
    std::string sprite;  // picture key: "cup.lit" or "cup.dark"
    int tournamentMode = 0;
    bool lit() const { return sprite == "cup.lit"; }
    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;
};

class ChestGraphic : public engine::UiGraphic {
  public:
    ChestGraphic() {
        raycastTarget = false;
        color = tint = engine::Color{255, 255, 255, 255};
    }
    // Plays a clip: "appear" (a pop, once) or "idle" (a bob, looped); anything else stands.
    void SetAnimation(const std::string& clip, bool loop);
    const std::string& animation() const { return clip_; }
    // Runs when a clip that does not loop ends.
    std::function<void()> onComplete;
    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;

  protected:
    void Update() override;

  private:
    std::string clip_;
    bool loop_ = false;
    float age_ = 0.0f;
};

}  // namespace parabola
