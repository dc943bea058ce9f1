// The profile's start-up from the hub: the links come from the hub's own objects.
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

void UserProfileController::Init(DataManager* hub) {
    ProfileLinks links;
    if (hub) {
        links.prefs = hub->prefs;
        links.events = hub->eventManager;
        links.dataShop = hub->dataShop;
    }
    if (isInit) return;
    dataController = hub;
    if (hub) announceAchivement_ = [hub](int id) { hub->YouGetNewAchivement(id); };
    Init(links);
}

}  // namespace parabola
