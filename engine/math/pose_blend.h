// Blending between poses: how a skeleton goes from its ragdoll pose back to its animated one.
#pragma once

#include <vector>

#include "engine/math/pose.h"

namespace engine {

// Signed shortest turn from a to b in degrees, in [-180, 180).
float DeltaAngle(float a, float b);

// Position lerp and shortest-way rotation lerp; t is clamped to [0, 1].
Pose2 BlendPose(const Pose2& from, const Pose2& to, float t);

// Bone by bone; bones present only in `to` are taken from it as they are.
std::vector<Pose2> BlendPoses(const std::vector<Pose2>& from, const std::vector<Pose2>& to,
                              float t);
// The same in place: `to` becomes the blend (no allocation).
void BlendPosesInto(const std::vector<Pose2>& from, std::vector<Pose2>& to, float t);

}  // namespace engine
