/*
 * Takes an object from the pool, tells its controller who shoots, moves it to the start point and
 * only then fires it, so the shooter and the position are in place when Fire runs. The two weapon
 * launches share Place and differ in the Fire overload they call; the probe launch does the same
 * steps on the pool's probe objects. A null at a step ends the launch with nullptr.
 */
#include "game/weapons/weapon_launch.h"

#include "engine/core/object.h"
#include "game/hub/data_manager.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_templates.h"
#include "game/weapons/weapon_test_engle_controller.h"

namespace parabola {
namespace {

ObjectPoolManager* Pool() {
    if (!DataManager::instance || !DataManager::instance->poolManger) return nullptr;
    ObjectPoolManager* pool = DataManager::instance->poolManger;
    // Runs before each spawn, so the templates are registered even when a launch is the first
    // thing to touch the pool.
    EnsureWeaponTemplates(*pool);
    return pool;
}

// A projectile of the shooter's weapon, owned by it and placed at its shot bone.
WeaponController* Place(WeaponDuelist& shooter) {
    ObjectPoolManager* pool = Pool();
    if (!pool) return nullptr;
    engine::Object* o = pool->SpawnWeapon(shooter.IdWeaponHeld());
    if (!o) return nullptr;
    auto* weapon = o->GetComponent<WeaponController>();
    if (!weapon) return nullptr;
    weapon->playerController = &shooter;
    o->transform.SetPosition(shooter.ShotOrigin());
    return weapon;
}

}  // namespace

WeaponController* LaunchWeapon(WeaponDuelist& shooter, float angleDeg, float force) {
    WeaponController* weapon = Place(shooter);
    if (weapon) weapon->Fire(force, angleDeg, false);
    return weapon;
}

WeaponController* LaunchWeaponAtTarget(WeaponDuelist& shooter, engine::Vec2 target,
                                       float angleDeg) {
    WeaponController* weapon = Place(shooter);
    if (weapon) weapon->Fire(target, angleDeg, true);
    return weapon;
}

WeaponTestEngleController* LaunchWeaponTestEngle(WeaponDuelist& shooter, engine::Vec2 target,
                                                 float angleDeg) {
    ObjectPoolManager* pool = Pool();
    if (!pool) return nullptr;
    engine::Object* o = pool->SpawnWeaponTestEngle();
    if (!o) return nullptr;
    auto* probe = o->GetComponent<WeaponTestEngleController>();
    if (!probe) return nullptr;
    probe->playerController = &shooter;
    o->transform.SetPosition(shooter.ProbeOrigin());
    // Set before Fire, because the probe's report carries this value and a reused probe would
    // otherwise still hold the angle of its last flight.
    probe->engleFire = angleDeg;
    probe->Fire(target, angleDeg, true);
    return probe;
}

}  // namespace parabola
