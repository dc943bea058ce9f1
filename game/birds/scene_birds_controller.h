// The birds hunt's match controller: its map, the spawner, the one hero and the scene machine
// whose play state runs the hunt's clock. The hunt never ends by a death; its clock ends it.
#pragma once

#include <string>

#include "game/duel/scene_controller.h"

namespace parabola {

class BirdsSpawnManager;
class GamePlaySceneBirdState;

class SceneBirdsController : public SceneController {
  public:
    BirdsSpawnManager* birdSpawnManager = nullptr;
    std::string nameMine = "Player";
    std::string nameAI = "AI";  // not used in the hunt

    void Init(CameraController* camera) override;
    void InitMap() override;
    // Only hides the banner: the hunt's end is the clock's.
    void RequestEndGame(bool isEndGame, int idWinPlayer) override;
    // The running play state (nullptr before the scene machine exists).
    GamePlaySceneBirdState* PlayState() const;

  protected:
    std::unique_ptr<SceneStateController> MakeSceneStateController() override;
};

}  // namespace parabola
