// Builds a hero's duelist object: its animated skeleton, a kinematic body per body collider
// riding on the bones (TypeHit order, the standing box last), the follow points on the bones,
// the probe origin and the aiming read-out, all referenced from its DataPlayerPublic.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace parabola {

// A duelist of hero idCharacter (1..21) facing right with its feet at the object's origin.
engine::Object* BuildDuelistTemplate(engine::Scene& scene, int idCharacter);

}  // namespace parabola
