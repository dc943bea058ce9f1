// What a duel takes from the authored content: the arena lists it draws from, each arena's
// scenery and each hero's duelist. The game's assembly fills it once at start-up; the duel asks
// it and never names the content itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/duel/arena_data.h"

namespace parabola {

struct DuelContent {
    // The arena lists by win count (tutorial, easy, full); nullptr until filled.
    const std::vector<const ArenaData*>* arenasTutorial = nullptr;
    const std::vector<const ArenaData*>* arenasEasy = nullptr;
    const std::vector<const ArenaData*>* arenasFull = nullptr;
    // Creates an arena's scenery under one root named after the arena and returns the root; the
    // background that follows the camera is its child named "Sky".
    std::function<engine::Object*(engine::Scene&, const ArenaData&)> buildArenaVisuals;
    // Creates the duelist of hero idCharacter (1..21) facing right with its feet at the object's
    // origin: figure, body colliders, follow points, all referenced from its DataPlayerPublic.
    std::function<engine::Object*(engine::Scene&, int idCharacter)> buildDuelist;

    // The game's one instance.
    static DuelContent& Get();
};

}  // namespace parabola
