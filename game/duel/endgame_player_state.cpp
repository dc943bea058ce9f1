/*
 * Plays a duelist's closing pose; only a winner goes on to claim the camera and play the win
 * sound. The result must be in parameterPlayer before StartState, which reads it once.
 */
#include "game/duel/endgame_player_state.h"

#include "game/duel/camera_controller.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/player_controller.h"

namespace parabola {

void EndGamePlayerState::StartState() {
    State::StartState();
    auto& p = playerController->parameterPlayer;
    if (!p.isWin) {
        playerController->PlayAnim(p.nameAniLose, true, 0);
        return;
    }
    playerController->PlayAnim(p.nameAniMenu, true, 0);
    if (cameraController) cameraController->ChangeMoveToPlayer(playerController);
    CurrentDuelFeedback().PlaySound("UIWin");
}

}  // namespace parabola
