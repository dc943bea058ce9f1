/*
 * Runs the match scene through two states, the camera intro and then gameplay. The controller
 * starts in the intro, which waits for the bus to report that the camera is done and then asks for
 * gameplay. From there each UpdateState call reaches every duelist's UpdateFrame. Both states find
 * the match through the controller's sceneController, which has to be set before Init.
 */
#include "game/duel/scene_state_controller.h"

#include "engine/core/object.h"
#include "game/duel/camera_controller.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {
namespace {

constexpr int kIntroDoneTag = 1;

// The wait lets the rest of the current frame finish before the camera changes mode.
engine::Sequence StartCameraIntro(CameraController* camera) {
    co_await engine::EndOfFrame{};
    camera->ChangeToIntro();
}

}  // namespace

// The cast is unchecked, so this state may only be given to a SceneStateController.
void IntroSceneState::Init(StateControllerFsm* controller) {
    stateController = static_cast<SceneStateController*>(controller);
    isInit = true;
}

void IntroSceneState::StartState() {
    SceneController* scene = stateController ? stateController->sceneController : nullptr;
    // Watched through the controller, so a handler never outlives the match.
    if (EventManagerIngame::instance && scene)
        EventManagerIngame::instance->SendIntroCameraDone.Set(scene, kIntroDoneTag,
                                                              [this] { IntroDone(); });
    if (scene && scene->cameraController)
        scene->StartSequence(StartCameraIntro(scene->cameraController));
}

void IntroSceneState::IntroDone() {
    stateController->TransitionToState(stateController->gamePlayState);
}

void GamePlaySceneState::Init(StateControllerFsm* controller) {
    stateController = static_cast<SceneStateController*>(controller);
    isInit = true;
}

void GamePlaySceneState::UpdateState() {
    SceneController* scene = stateController ? stateController->sceneController : nullptr;
    if (!scene) return;
    // The count is read on each pass: a duelist may join while the list is walked.
    for (size_t i = 0; i < scene->listPlayer.size(); ++i)
        scene->listPlayer[i]->UpdateFrame();
}

// Both states exist and are initialised before the intro starts, because IntroDone needs
// gamePlayState. The first state is entered directly, as there is no earlier one to end. If
// sceneController were still null here, the intro would neither listen nor move the camera, and
// the machine would stay in it.
void SceneStateController::Init() {
    ownedIntro_ = std::make_unique<IntroSceneState>();
    ownedGamePlay_ = std::make_unique<GamePlaySceneState>();
    introState = ownedIntro_.get();
    gamePlayState = ownedGamePlay_.get();
    introState->Init(this);
    gamePlayState->Init(this);
    currentState = introState;
    introState->StartState();
    isInit = true;
}

void SceneStateController::UpdateState() {
    if (isInit && currentState) currentState->UpdateState();
}

}  // namespace parabola
