// The progression templates: the achievement list layer ("layer/ACHIVEMENT_PANEL") and the
// match scene's achievement pop-up (kTemplatePopUpAchivement). The game's set-up calls this once.
#pragma once

#include "engine/core/templates.h"

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterProgressionTemplates(engine::TemplateRegistry& registry);
// "achievements": the list layer over a plain backdrop, on the run's profile.
void RegisterProgressionSandboxes(engine::SandboxRegistry& registry);

}  // namespace parabola
