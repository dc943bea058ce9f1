/*
 * Turns a stopped weapon into an area that can strike one opponent. Bind comes first; Open then
 * freezes the weapon, swaps its solid collider for the trigger and starts a timer. Catch picks the
 * struck duelist and sets a flag, and TriggerEnter adds the damage, the event and the hiding. If
 * the flag is still clear when the timer ends, the shot ends as a miss.
 */
#include "game/weapons/blast_area.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {

void BlastArea::Bind(WeaponController& weapon, engine::Collider* trigger) {
    weapon_ = &weapon;
    boxTrigger = trigger;
    Close();
}

bool BlastArea::IsOpen() const {
    return boxTrigger && boxTrigger->IsEnabled();
}

void BlastArea::Close() {
    if (boxTrigger) boxTrigger->SetEnabled(false);
    // Open does not clear this flag, so a reused weapon needs Close or Bind first, or the timer
    // would take the last hit for a new one.
    isCollisionPlayerWhenActiveTrigger = false;
}

void BlastArea::Open(float checkDelay, std::function<void()> whenNobody) {
    if (!weapon_) return;
    WeaponController& w = *weapon_;
    w.StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    if (w.boxCollider2d) w.boxCollider2d->SetEnabled(false);
    if (boxTrigger) boxTrigger->SetEnabled(true);
    // The sequence runs on the weapon but uses this area after the wait, so the area must live as
    // long.
    w.StartSequence(CheckAfter(checkDelay, std::move(whenNobody)));
}

engine::Sequence BlastArea::CheckAfter(float seconds, std::function<void()> whenNobody) {
    co_await engine::Wait{seconds};
    if (isCollisionPlayerWhenActiveTrigger || !weapon_) co_return;
    // A given callback replaces the weapon's own platform ending; the two never both run.
    if (whenNobody)
        whenNobody();
    else
        weapon_->IEEndColliderFlatform();
}

WeaponDuelist* BlastArea::Catch(const engine::Collider& self, const engine::Collider& other) {
    if (!weapon_ || &self != boxTrigger || !IsOpen()) return nullptr;
    WeaponController& w = *weapon_;
    if (!w.isFire || w.isEnded || !w.isAbleDamageTrigger || !w.playerController) return nullptr;
    if (!other.CompareTag(StringHelper::TAG_PLAYER)) return nullptr;
    WeaponDuelist* struck = WeaponController::PlayerOf(other);
    // The shooter standing in its own blast is not struck.
    if (!struck || struck->IdDuelist() == w.playerController->IdDuelist()) return nullptr;
    isCollisionPlayerWhenActiveTrigger = true;
    // Spent at the first catch, so a second contact of the same shot returns nullptr.
    w.isAbleDamageTrigger = false;
    w.playerCollision = struck;
    return struck;
}

bool BlastArea::TriggerEnter(const engine::Collider& self, const engine::Collider& other,
                             float damage) {
    WeaponDuelist* struck = Catch(self, other);
    if (!struck) return false;
    WeaponController& w = *weapon_;
    // Set before TakeHit, so anything the hit sets off already finds the shot ended.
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
