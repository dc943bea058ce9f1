/*
 * Keeps scene builders by name in a sorted map, which gives both the listing and the registration
 * with the scene manager alphabetical order.
 */
#include "engine/app/sandbox.h"

#include <sstream>

namespace engine {

void SandboxRegistry::Register(const std::string& name, const std::string& description,
                               SceneManager::Builder builder) {
    // Registering a name again replaces its earlier entry.
    entries_[name] = {description, std::move(builder)};
}

void SandboxRegistry::RegisterScenes(SceneManager& scenes) const {
    for (auto& [name, e] : entries_)
        scenes.Register(SceneName(name), e.builder);
}

std::string SandboxRegistry::List() const {
    std::ostringstream s;
    for (auto& [name, e] : entries_)
        s << "  " << name << "  " << e.description << "\n";
    return s.str();
}

}  // namespace engine
