/*
 * Arms a projectile's skill at launch and decides on each tick whether to start it, by a tap or
 * through the windows of a shooter that plays by itself. Launch stores the opponent's position
 * once and draws the windows through virtual calls; later ticks compare the moving weapon with
 * those stored values. The flag isCheckActive ties this together: launch sets it, a stop or a tap
 * clears it. A separate course test steps a trial flight through the physics world without moving
 * the weapon.
 */
#include "game/weapons/weapon_skill.h"

#include <cmath>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_public.h"

namespace parabola {
namespace {

// The height of one of a duelist's follow points, or its root's with `rise` added.
float FollowPointY(const WeaponDuelist& duelist, std::string_view name, float rise) {
    engine::Object* root = duelist.DuelistRoot();
    if (!root) return 0.0f;
    // Only direct children of the root are searched, and the first with the name wins.
    for (engine::Object* c : root->children())
        if (c->name == name) return c->transform.position().y;
    return root->transform.position().y + rise;
}

// What a course segment meets first among the things a projectile stops on: a platform or a
// duelist other than the shooter; nullptr when nothing. Anything else on the way (a stuck
// projectile, the weapon itself) is looked through.
const engine::Collider* FirstStopAlong(const engine::PhysicsWorld& world, engine::Vec2 from,
                                       engine::Vec2 d, uint32_t mask,
                                       const WeaponController& self) {
    const float len = d.Length();
    // Written as a negated test so that a NaN length is refused too, before the division below.
    if (!(len > 1e-5f)) return nullptr;
    const engine::Vec2 unit = d * (1.0f / len);
    float travelled = 0.0f;
    for (int tries = 0; tries < 8 && travelled < len; ++tries) {
        const auto hit = world.Raycast(from + unit * travelled, unit, len - travelled, mask);
        if (!hit || !hit->collider) return nullptr;
        const engine::Collider* c = hit->collider;
        if (c->CompareTag(StringHelper::TAG_FLATFROM)) return c;
        if (c->CompareTag(StringHelper::TAG_PLAYER) &&
            WeaponController::PlayerOf(*c) != self.playerController)
            return c;
        // Restarts just past the collider looked through: a hit at 0.3 resumes at 0.32. Without
        // the extra 0.02 the next ray could meet the same surface again, and the eight tries would
        // run out on it.
        travelled += hit->distance + 0.02f;
    }
    return nullptr;
}

}  // namespace

void WeaponController::GetInfoCompetitor() {
    playerCompetitor = playerController ? playerController->Competitor() : nullptr;
    if (!playerCompetitor || !playerCompetitor->DuelistRoot()) return;
    posPlayerCompetitor = playerCompetitor->DuelistRoot()->transform.position();
    // playerController needs no test here: without it playerCompetitor is null and the method has
    // already returned.
    if (playerController->IsShotTargetAi())
        GetInfoCompetitorOnTarget();
    else
        GetInfoCompetitorMiss();
}

void SkillWeaponController::OnLaunched() {
    isCheckActive = true;
    if (playerController && playerController->PlaysSkillsByItself()) isAI = true;
    // isAI has to be settled first, since it decides whether the opponent is looked up. The
    // position stored here is not refreshed by later ticks.
    if (isAI && HasAiHook()) GetInfoCompetitor();
}

bool AwaitsSkillTap(const WeaponDuelist& shooter, const engine::Scene& scene) {
    for (const auto& o : scene.objects()) {
        // Destroyed and inactive objects don't count, so a projectile switched off in the scene
        // can't claim the press.
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        const auto* weapon = o->GetComponent<SkillWeaponController>();
        if (weapon && weapon->playerController == &shooter && weapon->AwaitsSkillTap()) return true;
    }
    return false;
}

bool SkillWeaponController::SkillTapped() const {
    // The release that ends the aiming drag falls in the frame of the launch: it is no tap.
    return input().GetPointerUp() && time().frameCount != frameFired;
}

void SkillWeaponController::Tick() {
    // The flight runs first, so a weapon that stops in this tick is disarmed below before a tap is
    // looked at.
    WeaponController::Tick();
    if (isStop || !isFire) isCheckActive = false;
    if (isCheckActive && !isAI && TapStartsSkill() && SkillTapped()) {
        // Cleared before the skill runs, so a second tap in the same shot finds it disarmed.
        isCheckActive = false;
        ActiveWeapon();
    }
    if (isAI) ActionActiveAI();
}

void SkillWeaponController::ActionActiveAI() {
    // The flag is only read here, so the tests run again on each tick until something clears it.
    if (!isCheckActive || !WindowsStartSkill() || !playerCompetitor) return;
    if (playerController && playerController->IsShotTargetAi())
        ActiveWeaponOnTarget();
    else
        ActiveWeaponMiss();
}

void SkillWeaponController::DrawOnTargetDistance() {
    const float lo = weaponPublic ? weaponPublic->rangerAbleAttackMixX : 1.0f;
    const float hi = weaponPublic ? weaponPublic->rangerAbleAttackMaxX : 2.0f;
    rangerActiveX = random().Range(lo, hi);
}

void SkillWeaponController::DrawOnTargetHeight() {
    if (!playerCompetitor) return;
    // Without follow points, a root at y = 0 and a bonus of 1 give a window from -0.9 to 3.4.
    ableAttackMaxY = FollowPointY(*playerCompetitor, "transHeadBoneFollow", 2.4f) + rangerBonusY;
    ableAttackMinY =
        FollowPointY(*playerCompetitor, "transFootLDownBoneFollow", 0.1f) - rangerBonusY;
}

void SkillWeaponController::DrawWideMissDistance() {
    const float lo = weaponPublic ? weaponPublic->rangerBonusMissMinX : 2.0f;
    const float hi = weaponPublic ? weaponPublic->rangerBonusMissMaxX : 6.0f;
    rangerActiveX = random().Range(lo, hi);
}

void SkillWeaponController::DrawFarMissDistance() {
    const float max = weaponPublic ? weaponPublic->rangerAbleAttackMaxX : 2.0f;
    rangerActiveX = random().Range(max + 2.0f, max + 4.0f);
    // The qualified call runs the base version, so an override of GetInfoCompetitorMiss can call
    // this method without recursing.
    WeaponController::GetInfoCompetitorMiss();
}

bool SkillWeaponController::NearTest() const {
    return std::fabs(transform().position().x - posPlayerCompetitor.x) < rangerActiveX;
}

bool SkillWeaponController::InHeightTest() const {
    const float y = transform().position().y;
    return ableAttackMinY < y && y < ableAttackMaxY;
}

bool SkillWeaponController::AtMissPointTest() const {
    const float dx = transform().position().x - posPlayerCompetitor.x;
    // With the opponent at x = 10 and a distance of 5, a left miss tests the point x = 5 and
    // passes between 4.9 and 5.1.
    return std::fabs(isMissLeft ? dx + rangerActiveX : dx - rangerActiveX) < 0.1f;
}

bool SkillWeaponController::CourseMeetsOpponent(engine::Vec2 velocity) const {
    if (!playerCompetitor || !gameObject()->scene()) return false;
    const auto& world = engine::PhysicsScene::Of(*gameObject()->scene()).world;
    // Only the length of gravity is used and the loop takes it off v.y, so the trial course
    // assumes that gravity points straight down.
    float g = world.Gravity().Length();
    if (rig2d && rig2d->body()) g *= rig2d->body()->GravityScale();
    const uint32_t mask =
        boxCollider2d ? world.Layers().CollisionMask(boxCollider2d->Layer()) : engine::kAllLayers;
    // Stepped as the physics steps it (velocity first, then position), two steps a ray, for as
    // long as a course within reach of the opponent can take.
    constexpr float kStep = engine::kFixedTimeStep;
    constexpr int kStepsPerRay = 2;
    constexpr float kLookAhead = 1.5f;
    engine::Vec2 p = transform().position(), v = velocity;
    for (float t = 0.0f; t < kLookAhead; t += kStep * kStepsPerRay) {
        engine::Vec2 next = p;
        for (int k = 0; k < kStepsPerRay; ++k) {
            v.y -= g * kStep;
            next = next + v * kStep;
        }
        // The first stop settles the answer: a platform in front of the opponent gives false. The
        // ray has no width, so the weapon's own size plays no part.
        if (const engine::Collider* c = FirstStopAlong(world, p, next - p, mask, *this))
            return c->CompareTag(StringHelper::TAG_PLAYER) && PlayerOf(*c) == playerCompetitor;
        p = next;
    }
    return false;
}

}  // namespace parabola
