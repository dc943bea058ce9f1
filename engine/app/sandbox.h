// Small demonstration scenes, started with --sandbox NAME. Each is an ordinary scene registered
// under "sandbox/NAME".
#pragma once

#include <map>
#include <string>

#include "engine/core/scene_manager.h"

namespace engine {

class SandboxRegistry {
  public:
    void Register(const std::string& name, const std::string& description,
                  SceneManager::Builder builder);
    bool Has(const std::string& name) const { return entries_.count(name) > 0; }
    // Registers every sandbox as a scene; returns the scene name of each.
    void RegisterScenes(SceneManager& scenes) const;
    static std::string SceneName(const std::string& name) { return "sandbox/" + name; }
    std::string List() const;

  private:
    struct Entry {
        std::string description;
        SceneManager::Builder builder;
    };
    std::map<std::string, Entry> entries_;
};

// The engine's own sandboxes (shapes, text and sequences; later physics, skeletons...).
void RegisterEngineSandboxes(SandboxRegistry& registry);

}  // namespace engine
