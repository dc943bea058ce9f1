/*
 * Passes AI shots on to the weapon launch functions; a failed real shot is logged and still
 * returns null, while a failed probe just returns false for the caller to handle.
 */
#include "game/ai/ai_launch.h"

#include "engine/core/log.h"
#include "game/duel/player_controller.h"
#include "game/weapons/weapon_launch.h"

namespace parabola {

WeaponController* LaunchAiShot(PlayerController& shooter, engine::Vec2 target, float angleDeg) {
    WeaponController* weapon = LaunchWeaponAtTarget(shooter, target, angleDeg);
    if (!weapon) engine::Log::Warning("AI shot: no projectile could be launched");
    return weapon;
}

bool LaunchAiProbe(PlayerController& shooter, engine::Vec2 target, float angleDeg) {
    return LaunchWeaponTestEngle(shooter, target, angleDeg) != nullptr;
}

}  // namespace parabola
