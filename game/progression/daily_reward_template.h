// The daily-reward layer's template ("layer/DAILY_REWARD"), its pictures (the chest icon and the
// cells' footers, when the run has none of its own), and the "daily_reward" sandbox.
#pragma once

#include "engine/core/templates.h"

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterDailyRewardTemplate(engine::TemplateRegistry& registry);
// "daily_reward": the layer over a plain backdrop on the run's profile, with a day waiting.
void RegisterDailyRewardSandbox(engine::SandboxRegistry& registry);

}  // namespace parabola
