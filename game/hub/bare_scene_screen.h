// A plain screen for a scene built without the game's layer templates (a bare test engine): a
// flat background, a title and a caption. It notes the first layer the hub names for the scene,
// which the game's layer manager opens when the templates are registered.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/render_system.h"
#include "game/foundation/first_layer_keys.h"

namespace parabola {

class BareSceneScreen : public engine::ScreenRenderer {
  public:
    std::string title;
    std::string caption;
    engine::Color background = engine::Color::Hex(0x2E3A66);
    int openedLayer = first_layer::NONE;  // DataManager::fisrtLayer when the scene started

    void DrawScreen(engine::RenderBackend& backend) override;

  protected:
    void Start() override;
};

// Builds a scene showing only a bare screen (and a data hub, so it can be opened first).
void BuildBareScene(engine::Scene& scene, const std::string& title, const std::string& caption,
                    engine::Color background);

}  // namespace parabola
