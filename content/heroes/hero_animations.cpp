/*
 * Writes the hero clips as keyed bone rotations and translations. Small helpers add the keys: Rot
 * and Move for one bone, Knees for the hip and both legs together, AimPose for the pose that
 * several duel clips share. One function fills each movement, and AddHeroAnimations ties these
 * functions to the clip names. Some clips start from another's keys and then write over part of
 * them, so the order of calls inside a function matters.
 */
#include "content/heroes/hero_animations.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "content/heroes/hero_skeleton.h"

namespace parabola {
namespace {

using engine::AnimationClip;
using engine::Ease;
using engine::Vec2;

// The duel's clips, then the lobby's (idle and victory serve both).
constexpr std::array<std::string_view, 16> kNames = {
    "aim",        "idle",         "victory",   "idle-fear",  "finish",    "attack-3",
    "attack-1",   "animation",    "idle-menu", "idle-angry", "idle_menu", "idle_menu_2",
    "idle_laugh", "idle_laugh_2", "idle_fear", "idle_angry"};

using Keys = std::initializer_list<std::pair<float, float>>;

// One ease serves every key of a call, so a track that needs different eases is written in several
// calls, as in Victory and Finish.
void Rot(AnimationClip& c, std::string_view bone, Keys keys, Ease ease = Ease::InOutSine) {
    for (auto [t, v] : keys)
        c.AddRotationKey(bone, t, v, ease);
}
void Move(AnimationClip& c, std::string_view bone,
          std::initializer_list<std::pair<float, Vec2>> keys, Ease ease = Ease::InOutSine) {
    for (auto [t, v] : keys)
        c.AddTranslationKey(bone, t, v, ease);
}

// Hip-joint angle that lowers the hip by `drop` with the foot kept under it (knee at twice
// the angle the other way).
float Crouch(float drop) {
    // A leg is two segments of length kHeroLeg, each tilted by the same angle a, so the hip drops
    // by 2 * kHeroLeg * (1 - cos a). This is that equation solved for cos a. A drop equal to
    // kHeroLeg gives 0.5, which is 60 degrees; a drop of 0 gives 1, a straight leg.
    float c = 1.0f - drop / (2.0f * kHeroLeg);
    // The clamp keeps the argument within -1 to 1, since acos gives NaN outside that range.
    return std::acos(c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c)) * 180.0f / 3.14159265f;
}

// Both legs bent to lower the hip, on the given key times.
void Knees(AnimationClip& c, std::initializer_list<std::pair<float, float>> drops,
           float stanceR = 6.0f, float stanceL = -6.0f, Ease ease = Ease::InOutSine) {
    for (auto [t, d] : drops) {
        // With a = 60 and a stance of 6, the upper leg is keyed at 66 and the lower at -120
        // relative to it, which leaves the shin at -54. The two tilts lie evenly about 6, so the
        // foot stays on the line set by the stance. Both legs bend the same way and share one hip
        // key.
        float a = Crouch(d);
        c.AddTranslationKey(kBoneHip, t, {0.0f, -d}, ease);
        c.AddRotationKey(kBoneLegRUp, t, stanceR + a, ease);
        c.AddRotationKey(kBoneLegRDown, t, -2.0f * a, ease);
        c.AddRotationKey(kBoneLegLUp, t, stanceL + a, ease);
        c.AddRotationKey(kBoneLegLDown, t, -2.0f * a, ease);
    }
}

// The first and last keys are equal on every track, so the 2.4 second clip can repeat without a
// jump. While the body leans forward by 2.5 degrees, the head turns back by 3, which keeps the
// face nearly level.
void Idle(AnimationClip& c) {
    // Slow breathing: the chest rises, the weapon arm sways a little.
    Knees(c, {{0.0f, 0.0f}, {1.2f, 0.035f}, {2.4f, 0.0f}});
    Rot(c, kBoneBody, {{0.0f, 0.0f}, {1.2f, -2.5f}, {2.4f, 0.0f}});
    Rot(c, kBoneHead, {{0.0f, 0.0f}, {1.2f, 3.0f}, {2.4f, 0.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 12.0f}, {1.2f, 17.0f}, {2.4f, 12.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 28.0f}, {1.2f, 34.0f}, {2.4f, 28.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, -8.0f}, {1.2f, -13.0f}, {2.4f, -8.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 12.0f}, {1.2f, 18.0f}, {2.4f, 12.0f}});
}

// The aiming pose: the near arm straight along the aim bone, the far arm drawn back.
void AimPose(AnimationClip& c, float t, Ease e = Ease::InOutSine) {
    // Aim, Draw and Release all use this pose, at the start, the end or both, so the arms match
    // where one clip hands over to the next. A change here moves all three. The forearm's 0 keeps
    // the near arm straight.
    c.AddRotationKey(kBoneArmRUp, t, 90.0f, e).AddRotationKey(kBoneArmRDown, t, 0.0f, e);
    c.AddRotationKey(kBoneWeapon, t, -90.0f, e);
    c.AddRotationKey(kBoneArmLUp, t, -70.0f, e).AddRotationKey(kBoneArmLDown, t, 150.0f, e);
    c.AddRotationKey(kBoneBody, t, -3.0f, e).AddRotationKey(kBoneHead, t, 2.0f, e);
}

// The arms and head have the same keys at both ends and so hold still; only the body and legs
// sway. The body keys written again at 0 and 1.6 repeat the -3 of AimPose.
void Aim(AnimationClip& c) {
    AimPose(c, 0.0f);
    AimPose(c, 1.6f);
    Rot(c, kBoneBody, {{0.0f, -3.0f}, {0.8f, -5.0f}, {1.6f, -3.0f}});
    Knees(c, {{0.0f, 0.06f}, {0.8f, 0.08f}, {1.6f, 0.06f}}, 16.0f, -14.0f);
}

// The values at time 0 are those of Idle at its start, so the draw begins without a jump from the
// first idle pose. If Idle's first keys change, these should follow.
void Draw(AnimationClip& c) {
    // From a relaxed stand into the aim pose.
    Rot(c, kBoneArmRUp, {{0.0f, 12.0f}}, Ease::OutBack);
    Rot(c, kBoneArmRDown, {{0.0f, 28.0f}}, Ease::OutBack);
    Rot(c, kBoneWeapon, {{0.0f, 0.0f}}, Ease::OutBack);
    Rot(c, kBoneArmLUp, {{0.0f, -8.0f}}, Ease::OutCubic);
    Rot(c, kBoneArmLDown, {{0.0f, 12.0f}}, Ease::OutCubic);
    Rot(c, kBoneBody, {{0.0f, 0.0f}});
    Rot(c, kBoneHead, {{0.0f, 0.0f}});
    AimPose(c, 0.45f);
    Knees(c, {{0.0f, 0.0f}, {0.45f, 0.06f}}, 6.0f, -6.0f, Ease::OutCubic);
    // Knees has just keyed the upper legs at this time with stances 6 and -6. These keys use 16
    // and -14, the stances Aim starts from, so they must come after it. The drop of 0.06 must
    // equal the one given to Knees, or the thighs no longer fit the shins.
    c.AddRotationKey(kBoneLegRUp, 0.45f, 16.0f + Crouch(0.06f))
        .AddRotationKey(kBoneLegLUp, 0.45f, -14.0f + Crouch(0.06f));
}

// The arms, body and head go from AimPose to their first Idle values at 0.5. The recoil peaks at
// 0.08: the near arm goes from 90 to 100 and the far arm from -70 to -115.
void Release(AnimationClip& c) {
    // A snap forward as the shot leaves, the drawing hand flung back, then settle.
    AimPose(c, 0.0f, Ease::OutQuad);
    Rot(c, kBoneArmRUp, {{0.08f, 100.0f}, {0.5f, 12.0f}}, Ease::OutQuad);
    Rot(c, kBoneArmRDown, {{0.08f, -5.0f}, {0.5f, 28.0f}}, Ease::OutQuad);
    Rot(c, kBoneWeapon, {{0.08f, -90.0f}, {0.5f, 0.0f}}, Ease::OutQuad);
    Rot(c, kBoneArmLUp, {{0.08f, -115.0f}, {0.5f, -8.0f}}, Ease::OutQuad);
    Rot(c, kBoneArmLDown, {{0.08f, 10.0f}, {0.5f, 12.0f}}, Ease::OutQuad);
    Rot(c, kBoneBody, {{0.08f, -10.0f}, {0.5f, 0.0f}}, Ease::OutQuad);
    Rot(c, kBoneHead, {{0.08f, -4.0f}, {0.5f, 0.0f}}, Ease::OutQuad);
    Knees(c, {{0.0f, 0.06f}, {0.08f, 0.09f}, {0.5f, 0.0f}}, 10.0f, -10.0f, Ease::OutQuad);
}

// Key times are fractions of T, so the tremble can be made faster or slower in one place. The body
// swings twice per cycle while the arms swing once, which keeps the shaking from looking uniform.
// The head's -14 cancels the body's backward lean of 14 at the ends.
void Fear(AnimationClip& c) {
    // Cowering behind raised arms, trembling.
    const float T = 0.48f;
    Knees(c, {{0.0f, 0.16f}, {T * 0.5f, 0.18f}, {T, 0.16f}}, 2.0f, -10.0f);
    Rot(c, kBoneBody,
        {{0.0f, 14.0f}, {T * 0.25f, 17.0f}, {T * 0.5f, 13.0f}, {T * 0.75f, 17.0f}, {T, 14.0f}});
    Rot(c, kBoneHead, {{0.0f, -14.0f}, {T * 0.5f, -10.0f}, {T, -14.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 140.0f}, {T * 0.5f, 146.0f}, {T, 140.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 70.0f}, {T * 0.5f, 64.0f}, {T, 70.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, 128.0f}, {T * 0.5f, 122.0f}, {T, 128.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 80.0f}, {T * 0.5f, 86.0f}, {T, 80.0f}});
    Rot(c, kBoneWeapon, {{0.0f, 40.0f}, {T, 40.0f}});
    Move(c, kBoneBody,
         {{0.0f, {0, 0}},
          {T * 0.25f, {0.0f, 0.012f}},
          {T * 0.5f, {0, 0}},
          {T * 0.75f, {0.0f, -0.012f}},
          {T, {0, 0}}});
}

// The hip is moved directly because Knees ties its height to bent legs on the ground, while here
// the feet leave it. The hip dips to -0.08 at 0.12, peaks at 0.36 with the legs tucked, and dips
// to -0.05 on landing at 0.62. All tracks end as they began.
void Victory(AnimationClip& c) {
    // A hop with both arms thrown up.
    Move(c, kBoneHip, {{0.0f, {0, 0}}, {0.12f, {0.0f, -0.08f}}}, Ease::OutQuad);
    Move(c, kBoneHip, {{0.36f, {0.0f, 0.36f}}}, Ease::InQuad);
    Move(c, kBoneHip, {{0.62f, {0.0f, -0.05f}}, {0.8f, {0, 0}}, {1.2f, {0, 0}}}, Ease::OutQuad);
    Rot(c, kBoneLegRUp, {{0.0f, 4.0f}, {0.36f, 40.0f}, {0.62f, 8.0f}, {1.2f, 4.0f}});
    Rot(c, kBoneLegRDown, {{0.0f, 0.0f}, {0.36f, -70.0f}, {0.62f, -10.0f}, {1.2f, 0.0f}});
    Rot(c, kBoneLegLUp, {{0.0f, -4.0f}, {0.36f, 20.0f}, {0.62f, 0.0f}, {1.2f, -4.0f}});
    Rot(c, kBoneLegLDown, {{0.0f, 0.0f}, {0.36f, -60.0f}, {0.62f, -10.0f}, {1.2f, 0.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 150.0f}, {0.36f, 172.0f}, {0.8f, 158.0f}, {1.2f, 150.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 20.0f}, {0.36f, 0.0f}, {1.2f, 20.0f}});
    Rot(c, kBoneWeapon, {{0.0f, -60.0f}, {0.36f, -90.0f}, {1.2f, -60.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, 150.0f}, {0.36f, 176.0f}, {0.8f, 160.0f}, {1.2f, 150.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 30.0f}, {0.36f, 6.0f}, {1.2f, 30.0f}});
    Rot(c, kBoneHead, {{0.0f, 8.0f}, {0.36f, 16.0f}, {1.2f, 8.0f}});
    Rot(c, kBoneBody, {{0.0f, 3.0f}, {0.36f, 6.0f}, {1.2f, 3.0f}});
}

// Runs in three stages: the knees give until 0.28, the body tips over until 0.9, and a small
// bounce settles by 1.3. The last keys differ from the first, so the clip ends lying down and is
// not shaped to repeat.
void Finish(AnimationClip& c) {
    // Struck, the knees give, and the figure falls on its back with a small bounce.
    Knees(c, {{0.0f, 0.0f}, {0.28f, 0.32f}}, 6.0f, -6.0f, Ease::OutQuad);
    Rot(c, kBoneBody, {{0.0f, 0.0f}, {0.28f, -22.0f}, {0.9f, 4.0f}, {1.3f, 0.0f}});
    Rot(c, kBoneHead, {{0.0f, 0.0f}, {0.28f, -18.0f}, {0.9f, 12.0f}, {1.0f, 22.0f}, {1.3f, 14.0f}});
    Move(c, kBoneHip, {{0.9f, {-0.3f, -0.72f}}}, Ease::InQuad);
    // The bounce lifts the hip from -0.72 to -0.64 at 1.02, and the hip's rotation eases from 88
    // to 82 at the same moment. The two tracks need the same key times to stay in step.
    Move(c, kBoneHip, {{1.02f, {-0.32f, -0.64f}}, {1.3f, {-0.34f, -0.72f}}}, Ease::OutQuad);
    // Two equal keys hold the hip upright until 0.28, so it starts to tip only once the knees have
    // given.
    Rot(c, kBoneHip, {{0.0f, 0.0f}, {0.28f, 0.0f}}, Ease::Linear);
    Rot(c, kBoneHip, {{0.9f, 88.0f}, {1.02f, 82.0f}, {1.3f, 88.0f}}, Ease::InQuad);
    Rot(c, kBoneLegRUp, {{0.9f, 30.0f}, {1.3f, 24.0f}});
    Rot(c, kBoneLegRDown, {{0.9f, -40.0f}, {1.3f, -30.0f}});
    Rot(c, kBoneLegLUp, {{0.9f, 10.0f}, {1.3f, 6.0f}});
    Rot(c, kBoneLegLDown, {{0.9f, -10.0f}, {1.3f, -6.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 10.0f}, {0.28f, 60.0f}, {0.9f, 150.0f}, {1.3f, 160.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 20.0f}, {0.28f, 40.0f}, {1.3f, 10.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, -8.0f}, {0.28f, 70.0f}, {0.9f, 120.0f}, {1.3f, 130.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 10.0f}, {1.3f, 20.0f}});
    Rot(c, kBoneWeapon, {{0.0f, 0.0f}, {1.3f, 60.0f}});
}

// Each bone has the same value at both keys, so the pose is the same at whatever time it is read.
// The head, body, hip and weapon get no keys here.
void Ragdoll(AnimationClip& c) {
    // The limp pose the ragdoll starts from; physics moves the bones from here.
    Rot(c, kBoneArmRUp, {{0.0f, 25.0f}, {0.5f, 25.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, -20.0f}, {0.5f, -20.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 15.0f}, {0.5f, 15.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 15.0f}, {0.5f, 15.0f}});
    Rot(c, kBoneLegRUp, {{0.0f, 8.0f}, {0.5f, 8.0f}});
    Rot(c, kBoneLegLUp, {{0.0f, -8.0f}, {0.5f, -8.0f}});
}

void Wave(AnimationClip& c) {
    // A friendly wave with the free hand while the chest breathes.
    Idle(c);
    Rot(c, kBoneArmLUp,
        {{0.0f, 155.0f}, {0.6f, 150.0f}, {1.2f, 155.0f}, {1.8f, 150.0f}, {2.4f, 155.0f}});
    Rot(c, kBoneArmLDown,
        {{0.0f, 30.0f},
         {0.3f, -15.0f},
         {0.6f, 30.0f},
         {0.9f, -15.0f},
         {1.2f, 30.0f},
         {1.5f, -15.0f},
         {1.8f, 30.0f},
         {2.1f, -15.0f},
         {2.4f, 30.0f}});
    Rot(c, kBoneHead, {{0.0f, 4.0f}, {1.2f, 8.0f}, {2.4f, 4.0f}});
}

// Knees keeps the hip at one height at 0, 0.4 and 0.8; the stamp comes from the extra keys at 0.2,
// on the hip and right leg only.
void Angry(AnimationClip& c) {
    // Fists up, leaning in, stamping.
    const float T = 0.8f;
    Rot(c, kBoneBody, {{0.0f, -10.0f}, {T * 0.5f, -13.0f}, {T, -10.0f}});
    Rot(c, kBoneHead,
        {{0.0f, -8.0f}, {T * 0.25f, -4.0f}, {T * 0.5f, -10.0f}, {T * 0.75f, -4.0f}, {T, -8.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 55.0f}, {T * 0.5f, 65.0f}, {T, 55.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 95.0f}, {T * 0.5f, 85.0f}, {T, 95.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, 40.0f}, {T * 0.5f, 30.0f}, {T, 40.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 105.0f}, {T * 0.5f, 115.0f}, {T, 105.0f}});
    Rot(c, kBoneWeapon, {{0.0f, 30.0f}, {T, 30.0f}});
    Knees(c, {{0.0f, 0.05f}, {T * 0.5f, 0.05f}, {T, 0.05f}}, 12.0f, -12.0f);
    // Adds 22 degrees to the bend that Knees gives this leg, and the next line adds 30 to the
    // knee. The 12 and the 0.05 repeat the arguments of the Knees call and must change with them.
    Rot(c, kBoneLegRUp, {{T * 0.25f, 12.0f + Crouch(0.05f) + 22.0f}}, Ease::OutQuad);
    Rot(c, kBoneLegRDown, {{T * 0.25f, -2.0f * Crouch(0.05f) - 30.0f}}, Ease::OutQuad);
    Move(c, kBoneHip, {{T * 0.25f, {0.0f, 0.02f}}}, Ease::OutQuad);
}

void Flourish(AnimationClip& c) {
    // Weapon raised high and swept round once, then back to the stand.
    Idle(c);
    Rot(c, kBoneArmRUp, {{0.0f, 12.0f}, {0.5f, 165.0f}, {1.1f, 120.0f}, {1.6f, 12.0f}},
        Ease::InOutCubic);
    Rot(c, kBoneArmRDown, {{0.0f, 28.0f}, {0.5f, 10.0f}, {1.6f, 28.0f}});
    Rot(c, kBoneWeapon, {{0.0f, 0.0f}, {0.5f, -90.0f}, {1.1f, 200.0f}, {1.6f, 0.0f}},
        Ease::InOutCubic);
    Rot(c, kBoneBody, {{0.0f, 0.0f}, {0.5f, 6.0f}, {1.6f, 0.0f}});
    // Idle has keys up to 2.4, so the length is set here to 1.6, the time of the last arm and
    // weapon keys.
    c.SetDuration(1.6f);
}

void Stretch(AnimationClip& c) {
    // Drops of 0 bend nothing; the call serves to set the legs to their stance of 6 and -6. It
    // also keys the hip at 0, so the Move at the end, which raises it by 0.05 at the same time of
    // 1.0, has to come later.
    Knees(c, {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}});
    Rot(c, kBoneBody, {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}});
    Rot(c, kBoneHead, {{0.0f, 0.0f}, {1.0f, 14.0f}, {2.0f, 0.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 12.0f}, {1.0f, 175.0f}, {2.0f, 12.0f}});
    Rot(c, kBoneArmLUp, {{0.0f, -8.0f}, {1.0f, 185.0f}, {2.0f, -8.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 28.0f}, {1.0f, 0.0f}, {2.0f, 28.0f}});
    Rot(c, kBoneArmLDown, {{0.0f, 12.0f}, {1.0f, 0.0f}, {2.0f, 12.0f}});
    Move(c, kBoneHip, {{0.0f, {0, 0}}, {1.0f, {0.0f, 0.05f}}, {2.0f, {0, 0}}});
}

void Laugh(AnimationClip& c, bool doubled) {
    // Holding the belly and shaking with laughter; the second take doubles over and points.
    const float T = 0.3f;
    // A negative body angle leans forward, so the doubled take bends over by 24 degrees while the
    // plain one leans back by 10. Both shake by 5 degrees once every 0.3 seconds.
    float lean = doubled ? -24.0f : 10.0f;
    Rot(c, kBoneBody, {{0.0f, lean}, {T * 0.5f, lean + 5.0f}, {T, lean}});
    Rot(c, kBoneHead,
        {{0.0f, doubled ? 6.0f : 18.0f},
         {T * 0.5f, doubled ? 12.0f : 24.0f},
         {T, doubled ? 6.0f : 18.0f}});
    Rot(c, kBoneArmRUp, {{0.0f, 30.0f}, {T, 30.0f}});
    Rot(c, kBoneArmRDown, {{0.0f, 100.0f}, {T, 100.0f}});
    if (doubled) {
        Rot(c, kBoneArmLUp, {{0.0f, 95.0f}, {T * 0.5f, 100.0f}, {T, 95.0f}});
        Rot(c, kBoneArmLDown, {{0.0f, 0.0f}, {T, 0.0f}});
    } else {
        Rot(c, kBoneArmLUp, {{0.0f, 20.0f}, {T, 20.0f}});
        Rot(c, kBoneArmLDown, {{0.0f, 110.0f}, {T, 110.0f}});
    }
    Knees(c, {{0.0f, 0.04f}, {T * 0.5f, 0.07f}, {T, 0.04f}});
}

void Build(AnimationClip& c, void (*fill)(AnimationClip&)) {
    fill(c);
}

}  // namespace

// These names and the ones in AddHeroAnimations must stay the same set. A clip added in one place
// needs its name in the other.
std::span<const std::string_view> RequiredHeroAnimationNames() {
    return kNames;
}

void AddHeroAnimations(engine::AnimationSet& set) {
    // Each name gets a clip of its own, so "idle-fear" and "idle_fear" hold equal keys but are
    // separate clips. A clip is filled before the next one is added.
    auto add = [&](std::initializer_list<const char*> names, void (*fill)(AnimationClip&)) {
        for (const char* n : names)
            Build(set.Add(n), fill);
    };
    add({"idle"}, Idle);
    add({"aim"}, Aim);
    add({"attack-1"}, Draw);
    add({"attack-3"}, Release);
    add({"idle-fear", "idle_fear"}, Fear);
    add({"victory"}, Victory);
    add({"finish"}, Finish);
    add({"animation"}, Ragdoll);
    add({"idle-menu"}, Wave);
    add({"idle-angry", "idle_angry"}, Angry);
    add({"idle_menu"}, Flourish);
    add({"idle_menu_2"}, Stretch);
    // Laugh takes a second argument and does not fit the function pointer. A lambda that captures
    // nothing converts to one, so the flag is fixed inside it.
    add({"idle_laugh"}, [](AnimationClip& c) { Laugh(c, false); });
    add({"idle_laugh_2"}, [](AnimationClip& c) { Laugh(c, true); });
}

}  // namespace parabola
