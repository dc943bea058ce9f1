/*
 * Fills one ragdoll bone per skeleton bone at the same index, so parent indices carry over
 * unchanged.
 */
#include "engine/anim/ragdoll_bridge.h"

#include <algorithm>

namespace engine {

RagdollDef RagdollDefFromSkeleton(const Skeleton& skeleton, float totalMass, float limbThickness) {
    RagdollDef def;
    RagdollDefFromSkeleton(skeleton, def, totalMass, limbThickness);
    return def;
}

void RagdollDefFromSkeleton(const Skeleton& skeleton, RagdollDef& def, float totalMass,
                            float limbThickness) {
    def.totalMass = totalMass;
    def.bones.resize(size_t(skeleton.boneCount()));
    for (int i = 0; i < skeleton.boneCount(); ++i) {
        const auto& b = skeleton.bone(i);
        RagdollBone& r = def.bones[size_t(i)];
        r.name = b.name;
        r.parent = b.parent;
        // This is the last computed world pose, so UpdateWorld or ImportWorldPoses must have run
        // after any change.
        r.pose = skeleton.WorldPose(i);
        // A bone of no length (the hip) still needs a body to carry its children.
        r.length = std::max(b.length, 0.25f);
        bool head = b.name.find("head") != std::string::npos;
        // A head is as thick as it is long: a 0.7 head gets 0.7 both ways, while other bones take
        // limbThickness.
        r.thickness = head ? b.length : limbThickness;
        r.massShare = head ? 1.2f : 1.0f;
        r.minAngle = head ? -40.0f : -110.0f;
        r.maxAngle = head ? 40.0f : 110.0f;
    }
}

}  // namespace engine
