// The birds scene "03 SceneBrids": the data hub, the layer manager (its first layer is the
// hunt's HUD), the hunt's camera and the scene root that starts the hunt.
#pragma once

#include <optional>

#include "engine/core/scene.h"

namespace parabola {

// The hero the next birds scene hands to the hub (once): a developer's launch or a soak's hunt;
// nullopt keeps the hub's own.
void SetPendingBirdsHero(std::optional<int> hero);

void BuildBirdsScene(engine::Scene& scene);

}  // namespace parabola
