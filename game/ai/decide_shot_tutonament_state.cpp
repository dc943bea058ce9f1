/*
 * Replaces the offline hit draw with one whose chance comes from the difficulty and opponent index
 * held by the duelist's tournament state machine.
 */
#include "game/ai/decide_shot_tutonament_state.h"

#include "game/ai/state_ai_controllers.h"
#include "game/duel/player_controller.h"

namespace parabola {

void DecideShotTutonamentState::Init(PlayerController* controller) {
    DecideShotOfflineState::Init(controller);
    // The controller's stateController must already be set here; otherwise stateAi stays null and
    // IsShotOnTarget reports a miss.
    stateAi = dynamic_cast<StateAITutonamentController*>(controller->stateController);
}

bool DecideShotTutonamentState::IsShotOnTarget() {
    if (!stateAi) return false;
    return DrawHit(Rng(), TournamentHitChance(aiConfig, stateAi->typeTournament,
                                              stateAi->indexEnemyTournament));
}

}  // namespace parabola
