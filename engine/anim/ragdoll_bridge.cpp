#include "engine/anim/ragdoll_bridge.h"

#include <algorithm>

namespace engine {

RagdollDef RagdollDefFromSkeleton(const Skeleton& skeleton, float totalMass, float limbThickness) {
    RagdollDef def;
    def.totalMass = totalMass;
    std::vector<Pose2> poses = skeleton.ExportWorldPoses();
    for (int i = 0; i < skeleton.boneCount(); ++i) {
        const auto& b = skeleton.bone(i);
        RagdollBone r;
        r.name = b.name;
        r.parent = b.parent;
        r.pose = poses[size_t(i)];
        // A bone of no length (the hip) still needs a body to carry its children.
        r.length = std::max(b.length, 0.25f);
        bool head = b.name.find("head") != std::string::npos;
        r.thickness = head ? b.length : limbThickness;
        r.massShare = head ? 1.2f : 1.0f;
        r.minAngle = head ? -40.0f : -110.0f;
        r.maxAngle = head ? 40.0f : 110.0f;
        def.bones.push_back(r);
    }
    return def;
}

}  // namespace engine
