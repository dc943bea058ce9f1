// Tells the player on screen, once per run of failures, that their progress could not be
// saved. The store keeps its changes in memory and retries at every frame's flush; the notice
// shows for a few seconds when a flush first fails, and can show again only after a save has
// gone through.
#pragma once

#include <string>

#include "engine/render/render_system.h"

namespace engine {
class PreferenceStore;
class Scene;
}  // namespace engine

namespace parabola {

class SaveFailureNotice : public engine::ScreenRenderer {
  public:
    static constexpr const char* kText = "Progress could not be saved";
    static constexpr float kShowSeconds = 5.0f;

    engine::PreferenceStore* store = nullptr;

    void DrawScreen(engine::RenderBackend& backend) override;
    bool showing() const { return shownFor_ >= 0.0f; }
    int timesShown() const { return timesShown_; }

  protected:
    void Update() override;

  private:
    float shownFor_ = -1.0f;  // seconds on screen, negative when hidden
    bool toldThisFailure_ = false;
    int timesShown_ = 0;
};

// Puts the notice on the persistent scene, above every layer, watching the store.
SaveFailureNotice* InstallSaveFailureNotice(engine::Scene& persistent,
                                            engine::PreferenceStore* store);

}  // namespace parabola
