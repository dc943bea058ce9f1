#include "game/duel/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {

void CameraController::Awake() {
    camera = gameObject()->GetComponent<engine::CameraComponent>();
}

void CameraController::Init(SceneGameManager* sceneGameManager) {
    sceneGameManager_ = sceneGameManager;
    FrameDuelists();
}

void CameraController::ChangeToIntro() {
    StartSequence(IntroThenReport());
}

engine::Sequence CameraController::IntroThenReport() {
    co_await engine::Wait{timeIntro};
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendIntroCameraDone.Raise();
}

void CameraController::ChangeMoveToPlayer(PlayerController* player) {
    playerFocus = player;
}

void CameraController::FrameDuelists() {
    if (!camera || !sceneGameManager_ || !sceneGameManager_->sceneController) return;
    const auto& players = sceneGameManager_->sceneController->listPlayer;
    if (players.empty()) return;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (PlayerController* p : players) {
        engine::Vec2 at = p->transform().position();
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    engine::Camera& c = camera->camera;
    const float halfWidth = 0.5f * (maxX - minX) + margin;
    const float heightSpan = (maxY - minY) + 3.5f;  // both heads in view
    c.size = std::max({sizeMin, halfWidth / c.aspect(), heightSpan});
    // Feet on the lower third: the duelists stand, the sky fills the top.
    const float y = minY + c.size * 0.55f;
    transform().SetPosition({0.5f * (minX + maxX), y});
    c.position = transform().position();
}

}  // namespace parabola
