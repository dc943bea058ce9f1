// The duel scene "00 SceneAIOffline": its camera, the data hub and the scene root that starts
// the match. A developer launch (the command line) can preset the mode and both heroes; it is
// handed to the hub when the scene is built.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/scene.h"

namespace parabola {

struct DuelLaunch {
    int typeMode = 1;         // TYPE_MODE
    int idCharacterMine = 1;  // IdCharacter of the local duelist
    int idCharacterOther = 2;
    int tournamentBattles = 0;  // a tournament's battles left, this one included; 0 keeps the hub's
};

// The launch the next duel scene hands to the hub (once); nullopt keeps the hub's values.
void SetPendingDuelLaunch(std::optional<DuelLaunch> launch);

// "ai_offline", "ai_online", "friends", "tournament", "try_heroes" as TYPE_MODE values.
std::optional<int> ParseDuelMode(std::string_view name);

void BuildDuelScene(engine::Scene& scene);

}  // namespace parabola
