#include "content/heroes/hero_colliders.h"

#include <array>

#include "content/heroes/hero_skeleton.h"

namespace parabola {
namespace {

using engine::Vec2;
constexpr float kLimbThick = 0.2f;

constexpr BodyColliderDesc Limb(std::string_view name, std::string_view bone, float length,
                                int typeHit) {
    return {name, bone,   ColliderShape::Box, Vec2{length * 0.5f, 0.0f}, Vec2{length, kLimbThick},
            0.0f, typeHit};
}

// The right leg's names cross over (the lower name on the upper bone): weapons map these
// names to body parts by that same crossing, so the hit reports the struck part correctly.
constexpr std::array<BodyColliderDesc, 11> kColliders = {{
    {"BoxHead", kBoneHead, ColliderShape::Circle, Vec2{kHeroHeadRadius, 0.0f}, Vec2{},
     kHeroHeadRadius, 0},
    {"BoxBody", kBoneBody, ColliderShape::Box, Vec2{kHeroBody * 0.5f, 0.0f}, Vec2{kHeroBody, 0.32f},
     0.0f, 1},
    Limb("BoxHandLeftUp", kBoneArmLUp, kHeroArm, 2),
    Limb("BoxHandLeftDown", kBoneArmLDown, kHeroArm, 3),
    Limb("BoxHandRightUp", kBoneArmRUp, kHeroArm, 4),
    Limb("BoxHandRightDown", kBoneArmRDown, kHeroArm, 5),
    Limb("BoxFoodLeftUp", kBoneLegLUp, kHeroLeg, 6),
    Limb("BoxFoodLeftDown", kBoneLegLDown, kHeroLeg, 7),
    Limb("BoxFoodRigtDown", kBoneLegRUp, kHeroLeg, 8),
    Limb("BoxFoodRigtUp", kBoneLegRDown, kHeroLeg, 9),
    // Low and narrow between the feet: the duelist stands on it, its own shot never meets it.
    {"BoxStand", kBoneHip, ColliderShape::Box, Vec2{0.0f, -kHeroHipHeight + 0.1f}, Vec2{0.3f, 0.2f},
     0.0f, -1},
}};

constexpr std::array<FollowPointDesc, 12> kFollow = {{
    {"transShotBoneFollow", kBoneWeapon, Vec2{0.3f, 0.0f}},
    {"transBodyBoneFollow", kBoneBody, Vec2{kHeroBody * 0.5f, 0.0f}},
    {"transHeadBoneFollow", kBoneHead, Vec2{kHeroHeadRadius, 0.0f}},
    {"transHandLUpBoneFollow", kBoneArmLUp, Vec2{kHeroArm * 0.5f, 0.0f}},
    {"transHandRUpBoneFollow", kBoneArmRUp, Vec2{kHeroArm * 0.5f, 0.0f}},
    {"transHandLDownBoneFollow", kBoneArmLDown, Vec2{kHeroArm * 0.5f, 0.0f}},
    {"transHandRDownBoneFollow", kBoneArmRDown, Vec2{kHeroArm * 0.5f, 0.0f}},
    {"transFootLUpBoneFollow", kBoneLegLUp, Vec2{kHeroLeg * 0.5f, 0.0f}},
    {"transFootRUpBoneFollow", kBoneLegRUp, Vec2{kHeroLeg * 0.5f, 0.0f}},
    {"transFootLDownBoneFollow", kBoneLegLDown, Vec2{kHeroLeg * 0.5f, 0.0f}},
    {"transFootRDownBoneFollow", kBoneLegRDown, Vec2{kHeroLeg * 0.5f, 0.0f}},
    {"pointOrgin", kBoneAim, Vec2{0.0f, 0.0f}},
}};

}  // namespace

std::span<const BodyColliderDesc> BodyColliders() {
    return kColliders;
}
std::span<const FollowPointDesc> FollowPoints() {
    return kFollow;
}

}  // namespace parabola
