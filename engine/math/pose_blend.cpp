/*
 * Blends positions linearly and angles along the shorter turn; lists are matched by index.
 */
#include "engine/math/pose_blend.h"

#include <cmath>

namespace engine {

float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a + 180.0f, 360.0f);
    // fmod keeps the sign of its input: from 350 to 10 it leaves -160, raised to 200, so the turn
    // is 20.
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

Pose2 BlendPose(const Pose2& from, const Pose2& to, float t) {
    t = Clamp01(t);
    if (t >= 1.0f) return to;  // land exactly on the target, not on an angle 360 degrees off
    return {Lerp(from.position, to.position, t),
            from.rotation + DeltaAngle(from.rotation, to.rotation) * t};
}

std::vector<Pose2> BlendPoses(const std::vector<Pose2>& from, const std::vector<Pose2>& to,
                              float t) {
    // Starting from a copy of the target keeps its extra bones.
    std::vector<Pose2> out = to;
    BlendPosesInto(from, out, t);
    return out;
}

void BlendPosesInto(const std::vector<Pose2>& from, std::vector<Pose2>& to, float t) {
    for (size_t i = 0; i < to.size() && i < from.size(); ++i)
        to[i] = BlendPose(from[i], to[i], t);
}

}  // namespace engine
