// Builds a ragdoll description from a skeleton's current world pose: one bone body per skeleton
// bone, thin limbs and a round head, limits loose enough for a tumble.
#pragma once

#include "engine/anim/skeleton.h"
#include "engine/physics/ragdoll.h"

namespace engine {

RagdollDef RagdollDefFromSkeleton(const Skeleton& skeleton, float totalMass = 10.0f,
                                  float limbThickness = 0.16f);
// The same into a description kept by the caller (no allocation once it has held one).
void RagdollDefFromSkeleton(const Skeleton& skeleton, RagdollDef& def, float totalMass = 10.0f,
                            float limbThickness = 0.16f);

}  // namespace engine
