// The house advert's objects: a full-screen panel with the large picture, a close and a
// "download now" button, and the small corner button that opens it.
#pragma once

#include <memory>

#include "game/services/ads_mine_controller.h"

namespace engine {
class Scene;
}

namespace parabola {

// Builds the advert on its own top canvas and returns its controller (already the instance,
// or removing itself when one exists). The store must outlive it.
AdsMineController* CreateHouseAdvert(engine::Scene& scene, KeyValueStore& store,
                                     AdsMineSettings settings,
                                     engine::HttpClient* client = nullptr);
// The same with a store the advert keeps for itself.
AdsMineController* CreateHouseAdvert(engine::Scene& scene, std::unique_ptr<KeyValueStore> store,
                                     AdsMineSettings settings,
                                     engine::HttpClient* client = nullptr);

}  // namespace parabola
