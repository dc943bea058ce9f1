// The shared duelist figure: one stick-figure bone tree for all 21 heroes, about 2.6 units
// tall with the feet at y = 0 and facing right. The arms hang from the aiming bone, so turning
// that one bone points both arms (and the held weapon) along the shot.
#pragma once
#include <string_view>

#include "engine/anim/skeleton.h"

namespace parabola {

inline constexpr float kHeroLeg = 0.5f;    // each leg segment
inline constexpr float kHeroBody = 0.85f;  // hip to neck
inline constexpr float kHeroArm = 0.42f;   // each arm segment
inline constexpr float kHeroHeadRadius = 0.33f;
inline constexpr float kHeroHipHeight = 2.0f * kHeroLeg;
inline constexpr float kHeroShoulder = kHeroBody - 0.08f;  // shoulder height on the body
inline constexpr float kHeroHeight = kHeroHipHeight + kHeroBody + 0.06f + 2.0f * kHeroHeadRadius;

// Bone names. The weapon bone sits in the near hand; its x axis is the throwing direction.
inline constexpr std::string_view kBoneHip = "hip";
inline constexpr std::string_view kBoneBody = "body";
inline constexpr std::string_view kBoneHead = "head";
inline constexpr std::string_view kBoneAim = "aim";
inline constexpr std::string_view kBoneArmLUp = "arm_l_up";
inline constexpr std::string_view kBoneArmLDown = "arm_l_down";
inline constexpr std::string_view kBoneArmRUp = "arm_r_up";
inline constexpr std::string_view kBoneArmRDown = "arm_r_down";
inline constexpr std::string_view kBoneLegLUp = "leg_l_up";
inline constexpr std::string_view kBoneLegLDown = "leg_l_down";
inline constexpr std::string_view kBoneLegRUp = "leg_r_up";
inline constexpr std::string_view kBoneLegRDown = "leg_r_down";
inline constexpr std::string_view kBoneWeapon = "weapon";

// The bone the duelist turns while aiming (DataPlayerPublic.boneName).
inline constexpr std::string_view kAimBoneName = kBoneAim;

// Adds the duelist bones to an empty skeleton. The aim bone points forward (world right) at
// rest; the arms hang straight down from it.
void BuildHeroSkeleton(engine::Skeleton& skeleton);

}  // namespace parabola
