// The showcased hero element (a hero's figure playing a clip inside a UI rectangle), registered
// under kTemplateHeroShowcase for the screens that present a hero.
#pragma once

#include "engine/core/templates.h"

namespace parabola {

void RegisterHeroShowcaseTemplate(engine::TemplateRegistry& registry);

}  // namespace parabola
