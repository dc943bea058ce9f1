// Scenes by name. A load is requested during a frame and applied at its end: the old scene's
// objects are destroyed, the new scene is built by its registered builder. Objects moved to the
// persistent scene survive every load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(const SequenceClock* clock);

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> RegisteredNames() const;

    // Requests the load; the last request of a frame wins. False for an unknown name (logged).
    bool LoadScene(const std::string& name);
    bool HasPendingLoad() const { return pending_.has_value(); }
    // Applies a pending load now (the frame loop calls this at the end of the frame).
    void ApplyPendingLoad();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(Object* root);
    // Destroys at the end of the frame wherever the object lives.
    void Destroy(Object* object);

    // Frame phases over the persistent scene, then the active one.
    template <class F>
    void ForEachScene(F&& f) {
        f(*persistent_);
        f(*active_);
    }

    int loadCount() const { return loadCount_; }

  private:
    const SequenceClock* clock_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::optional<std::string> pending_;
    int loadCount_ = 0;
};

}  // namespace engine
