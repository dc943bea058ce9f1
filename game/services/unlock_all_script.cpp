/*
 * Walks the hub's hero catalogue once on Awake, skipping unavailable and owned heroes and counting
 * those the profile accepts; without a hub, profile or shop it does nothing.
 */
#include "game/services/unlock_all_script.h"

#include "game/hub/data_manager.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

void UnlockAllScript::Awake() {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile || !hub->dataShop) return;
    UserProfileController& profile = *hub->userProfile;
    for (const CharacterShopData& hero : hub->dataShop->listDataPlayerShop) {
        if (hero.isNotAvailable || profile.IsHaveThisCharacter(hero.id)) continue;
        if (profile.AddNewCharacter(hero.id)) ++unlocked_;
    }
}

}  // namespace parabola
