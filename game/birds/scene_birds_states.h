// The hunt's scene machine: the intro (the camera's zoom) and the play state that runs the
// spawner, the hero and the match clock: 60 s, +1 s per normal bird and +8 s per clock bird,
// one continue video worth 5 s more, then the result layer.
#pragma once

#include "game/duel/scene_state_controller.h"

namespace parabola {

class SceneBirdsController;

class IntroSceneBirdState : public IntroSceneState {};

class GamePlaySceneBirdState : public GamePlaySceneState {
  public:
    static constexpr float TIME_UPDATE = 1.0f;  // seconds per clock tick

    int timeCurrent = 0;  // seconds left on the clock
    SceneBirdsController* sceneBirdController = nullptr;
    float timeCount = 2.0f;    // above TIME_UPDATE: the first tick comes on the first frame
    bool isEndGame = false;    // the clock ran out and play is stopped
    bool isRepawned = false;   // the continue offer has been answered
    bool isMatchOver = false;  // the result layer has been asked for

    void Init(StateControllerFsm* controller) override;
    void StartState() override;
    void EndState() override;
    void UpdateState() override;

    void UpdateTimeBird(int seconds);
    void ResumeGame();
    void WatchedVideoRespawn(bool isWatched);
    // Opens the result layer and keeps the best single-hunt count on its daily quest.
    void EndMatch();

  private:
    void TickClock(float dt);
};

class SceneBirdsStateController : public SceneStateController {
  public:
    void Init() override;

  private:
    std::unique_ptr<IntroSceneBirdState> birdIntro_;
    std::unique_ptr<GamePlaySceneBirdState> birdPlay_;
};

}  // namespace parabola
