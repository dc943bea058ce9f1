// The match scene's machine: the intro (the camera shows the arena) and then gameplay, in which
// the duelists' own machines are advanced every frame.
#pragma once

#include <memory>

#include "engine/core/sequence.h"
#include "game/duel/state_fsm.h"

namespace parabola {

class SceneController;
class SceneStateController;

class IntroSceneState : public StateFsm {
  public:
    SceneStateController* stateController = nullptr;

    void Init(StateControllerFsm* controller) override;
    // Takes SendIntroCameraDone first, then starts the camera's intro at the end of the frame.
    void StartState() override;
    void EndState() override {}
    void UpdateState() override {}
    virtual void IntroDone();
};

class GamePlaySceneState : public StateFsm {
  public:
    SceneStateController* stateController = nullptr;

    void Init(StateControllerFsm* controller) override;
    void StartState() override {}
    void EndState() override {}
    // Advances each duelist, in list order.
    void UpdateState() override;
};

class SceneStateController : public StateControllerFsm {
  public:
    SceneController* sceneController = nullptr;
    IntroSceneState* introState = nullptr;
    GamePlaySceneState* gamePlayState = nullptr;

    void Init() override;
    void UpdateState() override;

  private:
    std::unique_ptr<IntroSceneState> ownedIntro_;
    std::unique_ptr<GamePlaySceneState> ownedGamePlay_;
};

}  // namespace parabola
