// Which arena list a match draws from: beginners see the gentle tutorial arenas, then the easy
// ones, then all of them; tournaments skip the tutorial arenas.
#pragma once

#include <vector>

#include "game/duel/arena_data.h"

namespace parabola {

enum class ArenaList { Tutorial, Easy, Full };

// By the stored win count and the TYPE_MODE value.
ArenaList ChooseArenaList(int numberWin, int typeMode);
const std::vector<const ArenaData*>& ArenasOf(ArenaList list);

}  // namespace parabola
