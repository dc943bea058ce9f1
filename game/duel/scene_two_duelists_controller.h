// The match controller every duel mode uses until the modes have their own: two human-driven
// duelists with the hub's heroes, placed by the arena's rules, then the camera.
#pragma once

#include "game/duel/scene_controller.h"

namespace parabola {

class SceneTwoDuelistsController : public SceneController {
  public:
    void Init(CameraController* camera) override;
};

}  // namespace parabola
