// The backdrop shared by the engine's sandboxes: a camera, a banded sky, a labelled title and a
// static platform whose top is at y = 0.
#pragma once

#include <string>

#include "engine/core/scene.h"

namespace engine {

// Returns the platform object. The view is centred a little above the platform.
Object* BuildSandboxStage(Scene& scene, const std::string& title, float halfWidth = 9.0f);

}  // namespace engine
