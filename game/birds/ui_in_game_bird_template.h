// Registers the hunt's HUD layer (INGAME_UI_BIRD).
#pragma once

#include "engine/core/templates.h"

namespace parabola {

void RegisterBirdsTemplates(engine::TemplateRegistry& registry);

}  // namespace parabola
