#include "game/weapons/bird_weapon.h"

#include <cstdint>

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/foundation/game_modes.h"
#include "game/hub/data_manager.h"

namespace parabola {

bool IsBirdsMode() {
    return DataManager::instance &&
           DataManager::instance->type_mode == static_cast<int>(TYPE_MODE::BIRDS);
}

engine::Sequence CloseAreaAfterStep(WeaponController& weapon, engine::Collider* area) {
    engine::Scene* scene = weapon.gameObject()->scene();
    if (!area || !scene) co_return;
    // Opened during one step's events, an area first sees what lies in it in the step after.
    const engine::PhysicsWorld& world = engine::PhysicsScene::Of(*scene).world;
    const uint64_t opened = world.StepCount();
    co_await engine::WaitUntil{[&world, opened] { return world.StepCount() > opened; }};
    area->SetEnabled(false);
}

}  // namespace parabola
