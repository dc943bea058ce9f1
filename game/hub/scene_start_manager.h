// The start scene's controller: picks the layout for the screen's orientation (a square screen
// counts as portrait), points the next scene at the lobby, and after `timeWait` seconds of game
// time loads the lobby.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"
#include "game/foundation/canvas_scale.h"

namespace parabola {

class StartScreenView;

class SceneStartManager : public engine::Component {
  public:
    engine::Ref<engine::Object> objLandScape;
    engine::Ref<engine::Object> objPortrait;
    CanvasScale canvasScaler;
    float timeWait = 1.5f;

    // Measured from the app when unset (tests set it).
    std::optional<engine::Vec2> screenSize;

    // Landscape only when the screen is wider than tall.
    static bool IsLandscape(engine::Vec2 screen);
    // Shows the layout that fits the screen and sets the scaler to match it.
    void ApplyLayout(engine::Vec2 screen);

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Sequence LoadLobbyAfterWait();

    float elapsed_ = 0.0f;
};

// Builds the start scene: the data hub, the controller and its two layouts.
void BuildSceneStart(engine::Scene& scene);

}  // namespace parabola
