// A plain stick figure about 2.6 units tall with its feet at the origin, drawn as thick rounded
// strokes with a round head: the engine's demonstration figure (sandboxes, tests). The root bone
// is the hip; a leg is a bone rotated -90 degrees (pointing down), an arm hangs at -180 from the
// upright body.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"

namespace engine {

inline constexpr float kStickLeg = 0.5f;   // each leg segment
inline constexpr float kStickBody = 0.9f;  // hip to neck
inline constexpr float kStickArm = 0.4f;   // each arm segment
inline constexpr float kStickHeadRadius = 0.35f;
inline constexpr float kStickHipHeight = 2.0f * kStickLeg;
// Feet at 0, head top at hip + body + head diameter.
inline constexpr float kStickHeight = kStickHipHeight + kStickBody + 2.0f * kStickHeadRadius;

inline std::shared_ptr<SkeletonData> MakeStickFigure(Color ink = Color::Hex(0x202020)) {
    auto data = std::make_shared<SkeletonData>();
    Skeleton& s = data->skeleton;
    s.AddBone("hip", -1, 0.0f, {0.0f, kStickHipHeight});
    s.AddBone("body", "hip", kStickBody, {}, 90.0f);
    s.AddBone("head", "body", 2.0f * kStickHeadRadius, {kStickBody, 0.0f});
    for (const char* side : {"l", "r"}) {
        std::string arm = std::string("arm_") + side, leg = std::string("leg_") + side;
        s.AddBone(arm + "_up", "body", kStickArm, {kStickBody - 0.1f, 0.0f}, -180.0f);
        s.AddBone(arm + "_down", arm + "_up", kStickArm, {kStickArm, 0.0f});
        s.AddBone(leg + "_up", "hip", kStickLeg, {}, -90.0f);
        s.AddBone(leg + "_down", leg + "_up", kStickLeg, {kStickLeg, 0.0f});
    }
    Skin& skin = data->skin;
    const float w = 0.12f;
    for (const char* bone : {"leg_l_up", "leg_l_down", "arm_l_up", "arm_l_down"})
        skin.AddStroke(bone, w, ink, 0);  // far side first
    skin.AddStroke("body", w, ink, 1)
        .AddCircle("head", {kStickHeadRadius, 0.0f}, kStickHeadRadius, ink, 2);
    for (const char* bone : {"leg_r_up", "leg_r_down", "arm_r_up", "arm_r_down"})
        skin.AddStroke(bone, w, ink, 3);
    return data;
}

}  // namespace engine
