// The showcased hero of a screen: a UI element that shows one hero's figure playing a named
// clip. The figure is content, so screens make the element from the template kTemplateHeroShowcase
// and talk to it through this interface; without the template a screen simply shows no hero.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {
class Object;
}

namespace parabola {

inline constexpr std::string_view kTemplateHeroShowcase = "ui/hero_showcase";

class HeroShowcase : public engine::UiGraphic {
  public:
    HeroShowcase() { raycastTarget = false; }
    // Loads the hero's figure (id 1..21) and plays the clip on track 0.
    virtual void Play(int idCharacter, const std::string& clip, bool loop) = 0;
    int idCharacter() const { return idCharacter_; }
    const std::string& clip() const { return clip_; }

  protected:
    int idCharacter_ = 0;
    std::string clip_;
};

// A showcase element under parent (filling it), or nullptr when no template is registered.
HeroShowcase* MakeHeroShowcase(engine::Object* parent);

}  // namespace parabola
