// A position and rotation in the world: how skeleton bones and ragdoll bodies exchange poses.
#pragma once

#include "engine/math/vec2.h"

namespace engine {

struct Pose2 {
    Vec2 position;
    float rotation = 0.0f;  // degrees
};

}  // namespace engine
