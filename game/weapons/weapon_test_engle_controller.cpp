/*
 * Ends the probe's flight with a single report: touching a platform or leaving the limits checked
 * in Tick counts as a miss, and touching a duelist other than its own shooter counts as a hit,
 * with isEnded turning away whatever arrives afterwards.
 */
#include "game/weapons/weapon_test_engle_controller.h"

#include "game/foundation/event_manager_ingame.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {

void WeaponTestEngleController::Tick() {
    if (!isFire || isEnded) return;
    timeFlight += time().deltaTime;
    const engine::Vec2 at = transform().position();
    // A probe that flies off or too long is a miss like any other.
    if (timeFlight > timeFlightMax || at.y < -30.0f || at.x < -150.0f || at.x > 150.0f)
        Report(false);
}

void WeaponTestEngleController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isEnded) return;
    Report(false);
}

void WeaponTestEngleController::ColliderPlayer(const engine::ContactInfo& contact) {
    if (isEnded) return;
    WeaponDuelist* struck = PlayerOf(*contact.other);
    if (!struck || struck == playerController) return;
    Report(true);
}

void WeaponTestEngleController::Report(bool onTarget) {
    isEnded = true;
    isFire = false;
    // The result goes out while the probe is still active and not yet stored.
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendFireOnTarget.Raise(onTarget, engleFire);
    gameObject()->SetActive(false);
    ReturnToPool();
}

void WeaponTestEngleController::ReturnToPool() {
    // Keeps a repeated call from storing the same object twice.
    if (isPooled) return;
    isPooled = true;
    if (ObjectPoolManager* pool = poolManager.Get()) pool->StoreWeaponTestEngle(gameObject());
}

}  // namespace parabola
