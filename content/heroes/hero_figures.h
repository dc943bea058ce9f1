// Hero figures: the skeleton data (bones, clips, skin) of each hero, built once and shared by
// every instance, and a renderer component that animates and draws one figure.
#pragma once
#include <memory>

#include "content/heroes/hero_look.h"
#include "content/heroes/hero_skin.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/renderer2d.h"

namespace parabola {

// A fresh figure for a hero id (1..21); ids outside fall back to the first hero.
std::shared_ptr<engine::SkeletonData> BuildHeroSkeletonData(
    int idCharacter, SkinWeapon weapon = SkinWeapon::IN_HAND);
std::shared_ptr<engine::SkeletonData> BuildHeroSkeletonData(
    const HeroLook& look, SkinWeapon weapon = SkinWeapon::IN_HAND);
// The shared, cached figure of a hero id, weapon in hand (portraits, the lobby).
std::shared_ptr<const engine::SkeletonData> HeroSkeletonData(int idCharacter);
// The same figure with empty hands: a duelist holds its weapon as an object of its own.
std::shared_ptr<const engine::SkeletonData> HeroDuelistSkeletonData(int idCharacter);

// Animates a figure every frame and draws it in the object's space (feet at the origin).
class HeroFigureRenderer : public engine::Renderer2D {
  public:
    engine::SkeletonAnimation animation;
    // Plays a looping clip on track 0 at once.
    void Play(std::string_view clip, bool loop = true);
    void Draw(engine::Painter& painter) override;

  protected:
    void Update() override;
};

}  // namespace parabola
