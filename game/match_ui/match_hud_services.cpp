/*
 * Answers the currency totals for the HUD: a hook that is set wins, otherwise the hub's profile is
 * asked, and 0 stands in without a DataManager or profile. Get() creates the single shared
 * instance on first use.
 */
#include "game/match_ui/match_hud_services.h"

#include "game/foundation/data_config.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

namespace {
const UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}
}  // namespace

int MatchHudServices::CoinTotal() const {
    if (coinTotal) return coinTotal();
    return Profile() ? Profile()->GetCoin() : 0;
}

int MatchHudServices::DiamondTotal() const {
    if (diamondTotal) return diamondTotal();
    return Profile() ? Profile()->GetDiamon() : 0;
}

MatchHudServices& MatchHudServices::Get() {
    static MatchHudServices services;
    return services;
}

}  // namespace parabola
