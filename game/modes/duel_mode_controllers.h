// The match controller of each duel mode: which kind of duelist stands on each side, and the
// mode's extras. SceneGameManager picks one by the hub's mode (MakeDuelModeController).
#pragma once

#include <string>

#include "game/duel/scene_controller.h"

namespace parabola {

// Shared by the modes that create both duelists from the hub's hero list.
class SceneDuelModeController : public SceneController {
  protected:
    // Local duelist: a human, or the autopilot when it is on.
    PlayerController* CreateLocalPlayer(int idPlayer, int idCharacter);
    // Places the duelists, starts the camera and logs the mode.
    void FinishInit(std::string_view analyticsMode);
    // The hub's hero pair (index 0 local, 1 opponent), padded when short.
    std::vector<int> HeroPair() const;
};

class SceneAIOfflineController : public SceneDuelModeController {
  public:
    std::string nameMine = "Player";
    std::string nameAI = "AI";

    void Init(CameraController* camera) override;
};

class SceneFriendsController : public SceneDuelModeController {
  public:
    void Init(CameraController* camera) override;
};

class SceneTutornamentsController : public SceneDuelModeController {
  public:
    void Init(CameraController* camera) override;
    // The tournament opponent's hero: the roster entry at the current index (the hub's opponent
    // when the roster does not reach that far).
    int OpponentHero() const;
};

// Never offered: the arena is built, nobody stands on it and nothing advances.
class SceneAppleController : public SceneController {
  public:
    void UpdateStep() override {}
};

// The controller for a TYPE_MODE value on host; nullptr for the birds mode.
SceneController* MakeDuelModeController(engine::Object* host, int typeMode);

}  // namespace parabola
