// The arena lists the match chooses from by win count: tutorial, easy and full. The lists
// share arena records; AllArenas holds each one once, in a fixed order.
#pragma once
#include <vector>

#include "game/duel/arena_data.h"

namespace parabola {

const std::vector<const ArenaData*>& ListArenasTutorial();
const std::vector<const ArenaData*>& ListArenasEasy();
const std::vector<const ArenaData*>& ListArenasFull();
const std::vector<const ArenaData*>& AllArenas();

// Builds an arena from per-zone ledge heights (0: on the ground), ten or more zones spaced
// evenly from left to right, enclosed by ground, walls and a ceiling out of sight.
ArenaData MakeArena(std::string name, ArenaTheme theme, const std::vector<float>& zoneHeights,
                    unsigned seed, float zoneStep = 4.2f);

}  // namespace parabola
