/*
 * Loops the idle clip on entry through PlayAnim, which leaves an idle loop already playing
 * undisturbed.
 */
#include "game/duel/placeholder_player_state.h"

#include "game/duel/player_controller.h"

namespace parabola {

void PlaceholderPlayerState::StartState() {
    State::StartState();
    auto& p = playerController->parameterPlayer;
    playerController->PlayAnim(p.nameAniIdle, true, p.indexAniIdle1);
}

}  // namespace parabola
