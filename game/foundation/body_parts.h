// Body parts a projectile can strike and the blood-mark slots of a duelist's skeleton.
#pragma once

namespace parabola {

// The value is also the index of the part's collider in the duelist's collider array.
enum class TypeHit : int {
    HEAD = 0,
    BODY = 1,
    HAND_L_UP = 2,
    HAND_L_DOWN = 3,
    HAND_R_UP = 4,
    HAND_R_DOWN = 5,
    FOOT_L_UP = 6,
    FOOT_L_DOWN = 7,
    FOOT_R_UP = 8,
    FOOT_R_DOWN = 9,
};

inline constexpr int kTypeHitCount = 10;

enum class IndexBoneBlood : int {
    HEAD = 0,
    BODY = 1,
    ARM_L1 = 2,
    ARM_L2 = 3,
    ARM_L3 = 4,
    ARM_R1 = 5,
    ARM_R2 = 6,
    ARM_R3 = 7,
    LEG_R1 = 8,
    LEG_R2 = 9,
    LEG_R3 = 10,
    LEG_L1 = 11,
    LEG_L2 = 12,
    LEG_L3 = 13,
};

inline constexpr int kIndexBoneBloodCount = 14;

}  // namespace parabola
