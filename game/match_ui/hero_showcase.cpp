/*
 * Builds a screen's hero element from a registered template and stretches it over its parent.
 */
#include "game/match_ui/hero_showcase.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace parabola {

HeroShowcase* MakeHeroShowcase(engine::Object* parent) {
    engine::Engine& engine = engine::Engine::Current();
    const std::string key(kTemplateHeroShowcase);
    if (!parent || !engine.templates.Has(key)) return nullptr;
    engine::Object* o = engine.templates.Instantiate(key, *parent->scene(), {}, 0.0f, parent);
    if (!o) return nullptr;
    // Null when the instance carries no HeroShowcase, so callers must check the result even if the
    // template exists.
    auto* showcase = o->GetComponent<HeroShowcase>();
    if (auto* rt = o->GetComponent<engine::RectTransform>()) rt->Stretch();
    return showcase;
}

}  // namespace parabola
