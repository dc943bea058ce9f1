// The result layer's template, "layer/END_GAME_PANEL". The game's set-up calls this once.
#pragma once

#include "engine/core/templates.h"

namespace parabola {

void RegisterResultTemplates(engine::TemplateRegistry& registry);

}  // namespace parabola
