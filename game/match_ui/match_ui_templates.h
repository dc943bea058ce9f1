// The match HUD's templates: the two-player HUD layer under the layer manager's key
// ("layer/INGAME_TOW_PLAYER", so a duel scene whose first layer is INGAME_TOW_PLAYER opens it)
// and the eleven chat bubbles. The game's set-up calls this once.
#pragma once

#include "engine/core/templates.h"

namespace parabola {

void RegisterMatchUiTemplates(engine::TemplateRegistry& registry);

}  // namespace parabola
