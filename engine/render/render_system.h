// Draws a frame: every camera's world renderers, then screen overlays (the UI) by sort order.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/render/backend.h"
#include "engine/render/renderer2d.h"

namespace engine {

// Something drawn in screen space after the world, e.g. a UI canvas.
class ScreenRenderer : public Component {
  public:
    int sortOrder = 0;
    virtual void DrawScreen(RenderBackend& backend) = 0;
};

class RenderSystem {
  public:
    // Draws everything active in the scenes. Returns false when there was no camera.
    bool Render(SceneManager& scenes, RenderBackend& backend);

    // The main camera of the scenes (lowest depth), sized to the backend's viewport.
    static CameraComponent* FindMainCamera(SceneManager& scenes);

    int lastDrawCount() const { return lastDrawCount_; }

  private:
    struct Item {
        Renderer2D* renderer;
        size_t sequence;
    };
    std::vector<CameraComponent*> cameras_;
    std::vector<Item> items_;
    std::vector<ScreenRenderer*> screens_;
    std::vector<Renderer2D*> scratch_;
    int lastDrawCount_ = 0;
};

}  // namespace engine
