/*
 * Runs a stopped weapon's blast as a trigger that is opened, watched for a delay and closed. Bind
 * has to come first, since Open and Catch do nothing without a weapon. Open starts a timed check
 * while the overlaps forwarded by the weapon reach TriggerEnter, which claims a duelist through
 * Catch. Both sides share isCollisionPlayerWhenActiveTrigger: a catch sets it, and a check that
 * finds it set leaves without the landing report.
 */
#include "game/weapons/blast_area.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {

namespace {
// Colliders an area may overlap at once: both duelists' body parts and a few platforms.
constexpr size_t kFoundReserved = 64;
}  // namespace

void BlastArea::Bind(WeaponController& weapon, engine::Collider* trigger) {
    weapon_ = &weapon;
    boxTrigger = trigger;
    found_.reserve(kFoundReserved);
    Close();
}

bool BlastArea::IsOpen() const {
    return boxTrigger && boxTrigger->IsEnabled();
}

// Clears the catch flag too, so one shot's catch cannot silence the next shot's check. The
// weapon's isAbleDamageTrigger is not touched here.
void BlastArea::Close() {
    if (boxTrigger) boxTrigger->SetEnabled(false);
    isCollisionPlayerWhenActiveTrigger = false;
}

void BlastArea::Open(float checkDelay, std::function<void()> whenNobody) {
    if (!weapon_) return;
    WeaponController& w = *weapon_;
    w.StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    if (w.boxCollider2d) w.boxCollider2d->SetEnabled(false);
    if (boxTrigger) boxTrigger->SetEnabled(true);
    w.StartSequence(CheckAfter(checkDelay, std::move(whenNobody)));
}

engine::Sequence BlastArea::CheckAfter(float seconds, std::function<void()> whenNobody) {
    co_await engine::Wait{seconds};
    // Read after the wait, so a catch at any moment of the delay counts.
    if (isCollisionPlayerWhenActiveTrigger || !weapon_) co_return;
    if (whenNobody)
        whenNobody();
    else
        weapon_->IEEndColliderFlatform();
}

float BlastArea::Radius() const {
    if (!boxTrigger) return 0.0f;
    const engine::Aabb b = boxTrigger->Bounds();
    // Half the longer side of the bounds: a box 2 wide and 3 high gives 1.5.
    return std::max(b.max.x - b.min.x, b.max.y - b.min.y) * 0.5f;
}

bool BlastArea::WouldCatch(engine::Vec2 centre, const WeaponDuelist& duelist,
                           engine::Vec2 sweep) const {
    if (!weapon_ || !weapon_->gameObject()->scene()) return false;
    const float r = Radius();
    if (r <= 0.0f) return false;
    const auto& world = engine::PhysicsScene::Of(*weapon_->gameObject()->scene()).world;
    std::vector<engine::Collider*>& found = found_;
    if (sweep.Length() < 1e-4f) {
        world.OverlapCircle(centre, r, found);
    } else {
        // The strip the circle sweeps (its round ends squared off).
        const engine::Vec2 end = centre + sweep;
        // With centre (0, 0), sweep (3, -1) and r 1 the box runs from (-1, -2) to (4, 1); min and
        // max keep it valid for a sweep to either side.
        const engine::Aabb box{{std::min(centre.x, end.x) - r, std::min(centre.y, end.y) - r},
                               {std::max(centre.x, end.x) + r, std::max(centre.y, end.y) + r}};
        world.OverlapAabb(box, found, engine::kAllLayers, engine::QueryTriggers::Collide);
    }
    for (const engine::Collider* c : found)
        if (c->CompareTag(StringHelper::TAG_PLAYER) && WeaponController::PlayerOf(*c) == &duelist)
            return true;
    return false;
}

WeaponDuelist* BlastArea::Catch(const engine::Collider& self, const engine::Collider& other) {
    if (!weapon_ || &self != boxTrigger || !IsOpen()) return nullptr;
    WeaponController& w = *weapon_;
    // The first catch clears isAbleDamageTrigger, so the same duelist's next body part is turned
    // away here.
    if (!w.isFire || w.isEnded || !w.isAbleDamageTrigger || !w.playerController) return nullptr;
    if (!other.CompareTag(StringHelper::TAG_PLAYER)) return nullptr;
    WeaponDuelist* struck = WeaponController::PlayerOf(other);
    if (!struck || struck->IdDuelist() == w.playerController->IdDuelist()) return nullptr;
    isCollisionPlayerWhenActiveTrigger = true;
    w.isAbleDamageTrigger = false;
    w.playerCollision = struck;
    return struck;
}

bool BlastArea::TriggerEnter(const engine::Collider& self, const engine::Collider& other,
                             float damage) {
    WeaponDuelist* struck = Catch(self, other);
    if (!struck) return false;
    WeaponController& w = *weapon_;
    // Set before the hit and the event go out, so whatever they call back into already sees the
    // shot as ended.
    w.isEnded = true;
    struck->TakeHit(w, damage, w.data, static_cast<int>(w.typeHit), false);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendHitPlayer.Raise(w.playerController->IdDuelist(), &w,
                                                          static_cast<int>(w.typeHit));
    w.playerController->HandCameraToOpponent();
    w.CountHideWeapon();
    return true;
}

}  // namespace parabola
