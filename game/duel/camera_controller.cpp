/*
 * Runs the match camera as a state machine. Init takes the movement limits from the arena and
 * creates the states; the Change methods store a target and switch state; LateUpdate lets the
 * current state move the object, then copies its position to the rendering camera.
 */
#include "game/duel/camera_controller.h"

#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "game/duel/camera_zoom_animator.h"
#include "game/duel/map_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

CameraController::~CameraController() = default;

void CameraController::Awake() {
    camera = gameObject()->GetComponent<engine::CameraComponent>();
    animator = gameObject()->GetComponent<CameraZoomAnimator>();
    mTrans = gameObject();
}

void CameraController::Init(SceneGameManager* sceneGameManager) {
    sceneManager = sceneGameManager;
    // Without an arena the default limits stay in force.
    if (sceneManager && sceneManager->mapController && sceneManager->mapController->arena) {
        const ArenaData& a = *sceneManager->mapController->arena;
        limitedMinX = a.cameraMin.x;
        limitedMinY = a.cameraMin.y;
        limitedMaxX = a.cameraMax.x;
        limitedMaxY = a.cameraMax.y;
    }
    InitState();
}

void CameraController::InitState() {
    idle_ = std::make_unique<IdleCamaraState>();
    intro_ = std::make_unique<IntroStateCamera>();
    moveToPlayer_ = std::make_unique<MoveToPlayerState>();
    follow_ = std::make_unique<MoveFollowWeaponState>();
    // The public pointers only borrow; the unique_ptr members own the states.
    idleState = idle_.get();
    introState = intro_.get();
    moveToPlayerState = moveToPlayer_.get();
    moveFollowWeaponState = follow_.get();
    for (CameraState* s : std::initializer_list<CameraState*>{
             idleState, introState, moveToPlayerState, moveFollowWeaponState})
        s->Init(this);
    currentState = idleState;
    currentState->StartState();
    isInit = true;
}

void CameraController::TransitionToState(CameraState* nextState) {
    // Null and remainState both mean no change. Passing the current state is allowed and restarts
    // it through EndState and StartState.
    if (!nextState || nextState == remainState) return;
    if (currentState) currentState->EndState();
    currentState = nextState;
    currentState->StartState();
}

void CameraController::ChangeMoveToPlayer(PlayerController* player) {
    // Stored before the switch so that the new state's StartState already sees its target.
    playerController = player;
    TransitionToState(moveToPlayerState);
}

void CameraController::ChangeMoveToWeapon(WeaponController* weapon) {
    weaponController = weapon;
    TransitionToState(moveFollowWeaponState);
}

void CameraController::ChangeToIntro() {
    TransitionToState(introState);
}

void CameraController::LateUpdate() {
    // The intro gets this call whichever state is current.
    if (introState) introState->EveryFrame();
    if (isInit && currentState) currentState->UpdateState();
    // Copied last, so the picture shows this frame's movement rather than the previous one's.
    if (camera) camera->camera.position = transform().position();
}

engine::Vec2 CameraController::Position() const {
    return transform().position();
}

void CameraController::SetPosition(engine::Vec2 at) {
    transform().SetPosition(at);
    if (camera) camera->camera.position = at;
}

float CameraController::Size() const {
    return camera ? camera->camera.size : 0.0f;
}

void CameraController::SetSize(float size) {
    if (camera) camera->camera.size = size;
}

bool CameraController::IsLandscape() const {
    if (UICanvasController::instance) return UICanvasController::instance->isLandscape;
    // With no canvas to ask, the camera's aspect decides, and a square view or a missing camera
    // counts as landscape.
    return !camera || camera->camera.aspect() >= 1.0f;
}

}  // namespace parabola
