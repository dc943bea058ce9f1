/*
 * Holds a persistent scene and an active one, and replaces the active one in two steps. LoadScene
 * only checks and records the name, so objects stay alive until ApplyPendingLoad clears the old
 * scene and runs the builder on an empty new one. Builders therefore have to be registered before
 * their scene is requested.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager(const SequenceClock* clock)
    : clock_(clock),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", clock)),
      active_(std::make_unique<Scene>("Empty", clock)) {}

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (auto& [n, b] : builders_)
        names.push_back(n);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!builders_.count(name)) {
        Log::Error("unknown scene '" + name + "'");
        return false;
    }
    pending_ = name;
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    std::string name = *pending_;
    // Reset before the builder runs, so a LoadScene made inside the builder stays pending for the
    // next ApplyPendingLoad.
    pending_.reset();
    active_->Clear();
    active_ = std::make_unique<Scene>(name, clock_);
    ++loadCount_;
    builders_[name](*active_);
}

void SceneManager::DontDestroyOnLoad(Object* root) {
    if (!root || root->scene() == persistent_.get()) return;
    persistent_->Adopt(*root->scene(), root);
}

void SceneManager::Destroy(Object* object) {
    if (object && object->scene()) object->scene()->Destroy(object);
}

}  // namespace engine
