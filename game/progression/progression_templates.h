// The progression templates: the achievement list layer ("layer/ACHIVEMENT_PANEL"), the match
// scene's achievement pop-up (kTemplatePopUpAchivement) and the daily reward layer. The game's
// set-up calls this once.
#pragma once

#include "engine/core/templates.h"

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterProgressionTemplates(engine::TemplateRegistry& registry);
// The daily-quest layer ("layer/DAILY_QUEST") and the chest layer ("layer/OPEN_CHEST").
void RegisterDailyQuestTemplate(engine::TemplateRegistry& registry);
void RegisterOpenChestTemplate(engine::TemplateRegistry& registry);
// "achievements": the list layer over a plain backdrop, on the run's profile; "daily_reward".
void RegisterProgressionSandboxes(engine::SandboxRegistry& registry);

}  // namespace parabola
