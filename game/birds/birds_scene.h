// The birds scene "03 SceneBrids": the data hub, the layer manager (its first layer is the
// hunt's HUD), the hunt's camera and the scene root that starts the hunt.
#pragma once

#include "engine/core/scene.h"

namespace parabola {

void BuildBirdsScene(engine::Scene& scene);

}  // namespace parabola
