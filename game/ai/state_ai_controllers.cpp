/*
 * Builds the computer duelist's states and starts its intro, with the decision state as the one
 * point of variation. The online machine's setup creates the whole set and asks a virtual factory
 * for that state, so the offline and tournament machines reuse the setup and swap only the rules.
 * The tournament machine then copies its mode and opponent index from the data hub.
 */
#include "game/ai/state_ai_controllers.h"

#include "game/ai/ai_states.h"
#include "game/ai/decide_shot_offline_state.h"
#include "game/ai/decide_shot_online_state.h"
#include "game/ai/decide_shot_tutonament_state.h"
#include "game/ai/shot_ai_state.h"
#include "game/duel/endgame_player_state.h"
#include "game/foundation/data_config.h"
#include "game/hub/data_manager.h"

namespace parabola {

// All states are created before the first Init call, so none is initialised while a sibling's
// pointer is still unset.
void StateAIOnlineController::InitState() {
    introState = Own(std::make_unique<IntroAIState>());
    prepareShotState = Own(std::make_unique<PrepareShotAIState>());
    shotState = Own(std::make_unique<ShotAIState>());
    idleState = Own(std::make_unique<IdleAIState>());
    decideShotState = Own(MakeDecideShotState());
    prepareBeingHitState = Own(std::make_unique<PrepareBeingHitAIState>());
    beingHitPlayerState = Own(std::make_unique<BeingHitAIState>());
    endgameState = Own(std::make_unique<EndGamePlayerState>());
    // The order of these calls is the order the states hear bus events in.
    for (State* s : {shotState, introState, prepareShotState, idleState, decideShotState,
                     prepareBeingHitState, beingHitPlayerState, endgameState})
        s->Init(playerController);
    introState->StartState();
}

std::unique_ptr<State> StateAIOnlineController::MakeDecideShotState() {
    return std::make_unique<DecideShotOnlineState>();
}

std::unique_ptr<State> StateAIOfflineController::MakeDecideShotState() {
    return std::make_unique<DecideShotOfflineState>();
}

std::unique_ptr<State> StateAITutonamentController::MakeDecideShotState() {
    return std::make_unique<DecideShotTutonamentState>();
}

// The shared setup has already started the intro when these fields are filled, so anything it runs
// sees them as 0. Without a hub they stay 0 and the opponent count is looked up for mode 0.
void StateAITutonamentController::InitState() {
    StateAIOnlineController::InitState();
    if (DataManager* hub = DataManager::instance) {
        typeTournament = hub->tournamentMode;
        indexEnemyTournament = hub->currentIndexEnemyTournament;
    }
    totalCharacter = DataConfig::AmountOpponents(static_cast<TOURNAMENT_MODE>(typeTournament));
}

}  // namespace parabola
