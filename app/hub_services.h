// The services that live on the data hub for the whole run: sound and music, the advert
// interface, the house advert, the connectivity check, and the HUD's hooks onto them.
#pragma once

namespace parabola {

class DataManager;

// Adds the services to a freshly created hub (called through DataManager::onHubCreated).
void InstallHubServices(DataManager& hub);

}  // namespace parabola

#include <string>

namespace engine {
class Scene;
}

namespace parabola {

// Starts the named music loop when the scene starts (through the hub's sound service).
void AddSceneMusic(engine::Scene& scene, const std::string& trackName);

}  // namespace parabola
