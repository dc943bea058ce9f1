/*
 * Builds the bone tree from the hip outwards, adding every bone after its parent. Offsets and
 * angles are relative to the parent, so the constants in the header set the proportions of the
 * whole figure.
 */
#include "content/heroes/hero_skeleton.h"

#include <string>

namespace parabola {

void BuildHeroSkeleton(engine::Skeleton& s) {
    s.AddBone(std::string(kBoneHip), -1, 0.0f, {0.0f, kHeroHipHeight});
    s.AddBone(std::string(kBoneBody), kBoneHip, kHeroBody, {}, 90.0f);
    s.AddBone(std::string(kBoneHead), kBoneBody, 2.0f * kHeroHeadRadius, {kHeroBody + 0.06f, 0.0f});
    // Body frame: x up, so -90 turns the aim bone to face forward.
    s.AddBone(std::string(kBoneAim), kBoneBody, 0.3f, {kHeroShoulder, 0.0f}, -90.0f);
    // Angles add up along the chain: body 90, aim 90 - 90 = 0, upper arm 0 - 90 = -90, straight
    // down.
    s.AddBone(std::string(kBoneArmLUp), kBoneAim, kHeroArm, {}, -90.0f);
    s.AddBone(std::string(kBoneArmLDown), kBoneArmLUp, kHeroArm, {kHeroArm, 0.0f});
    s.AddBone(std::string(kBoneArmRUp), kBoneAim, kHeroArm, {}, -90.0f);
    s.AddBone(std::string(kBoneArmRDown), kBoneArmRUp, kHeroArm, {kHeroArm, 0.0f});
    // The held weapon points forward while the arm hangs.
    s.AddBone(std::string(kBoneWeapon), kBoneArmRDown, 0.3f, {kHeroArm, 0.0f}, 90.0f);
    // Two segments of 0.5 hang from a hip at height 1.0, which puts the feet at y = 0.
    s.AddBone(std::string(kBoneLegLUp), kBoneHip, kHeroLeg, {-0.04f, 0.0f}, -90.0f);
    s.AddBone(std::string(kBoneLegLDown), kBoneLegLUp, kHeroLeg, {kHeroLeg, 0.0f});
    s.AddBone(std::string(kBoneLegRUp), kBoneHip, kHeroLeg, {0.04f, 0.0f}, -90.0f);
    s.AddBone(std::string(kBoneLegRDown), kBoneLegRUp, kHeroLeg, {kHeroLeg, 0.0f});
}

}  // namespace parabola
