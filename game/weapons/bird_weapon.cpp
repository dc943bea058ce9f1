/*
 * Tells from the data hub's mode whether this is a birds hunt; without a hub, it is not.
 */
#include "game/weapons/bird_weapon.h"

#include "game/foundation/game_modes.h"
#include "game/hub/data_manager.h"

namespace parabola {

bool IsBirdsMode() {
    return DataManager::instance &&
           DataManager::instance->type_mode == static_cast<int>(TYPE_MODE::BIRDS);
}

}  // namespace parabola
