// The match camera as the duel needs it today: it frames both duelists and plays a timed intro
// that ends with SendIntroCameraDone. The moving, zooming match camera replaces the framing;
// its interface (Init, ChangeToIntro, ChangeMoveToPlayer) stays.
#pragma once

#include "engine/core/component.h"

namespace engine {
class CameraComponent;
}

namespace parabola {

class PlayerController;
class SceneGameManager;

class CameraController : public engine::Component {
  public:
    engine::CameraComponent* camera = nullptr;  // on the same object
    float timeIntro = 3.0f;                     // seconds until the intro reports it is over
    float sizeMin = 4.5f;                       // half-height never below this
    float margin = 2.5f;                        // world units kept beside each duelist
    PlayerController* playerFocus = nullptr;    // the duelist last moved to

    void Init(SceneGameManager* sceneGameManager);
    void ChangeToIntro();
    void ChangeMoveToPlayer(PlayerController* player);
    // Puts the camera on both duelists now (also done every frame).
    void FrameDuelists();

  protected:
    void Awake() override;
    void LateUpdate() override { FrameDuelists(); }

  private:
    engine::Sequence IntroThenReport();
    SceneGameManager* sceneGameManager_ = nullptr;
};

}  // namespace parabola
