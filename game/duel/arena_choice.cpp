/*
 * Maps a win count and mode to an arena list, and that list to the vector DuelContent points at.
 */
#include "game/duel/arena_choice.h"

#include "game/duel/duel_content.h"
#include "game/foundation/game_modes.h"

namespace parabola {

ArenaList ChooseArenaList(int numberWin, int typeMode) {
    if (typeMode == static_cast<int>(TYPE_MODE::TOURNAMENT))
        return numberWin <= 2 ? ArenaList::Easy : ArenaList::Full;
    // Both limits are inclusive: 6 wins still gives Tutorial, 7 to 14 Easy, 15 Full.
    if (numberWin <= 6) return ArenaList::Tutorial;
    if (numberWin <= 14) return ArenaList::Easy;
    return ArenaList::Full;
}

const std::vector<const ArenaData*>& ArenasOf(ArenaList list) {
    static const std::vector<const ArenaData*> kNone;
    const DuelContent& content = DuelContent::Get();
    const std::vector<const ArenaData*>* arenas = content.arenasFull;
    switch (list) {
        case ArenaList::Tutorial:
            arenas = content.arenasTutorial;
            break;
        case ArenaList::Easy:
            arenas = content.arenasEasy;
            break;
        case ArenaList::Full:
            break;
    }
    // A list the content has not set yields the empty static vector, so callers must handle an
    // empty result.
    return arenas ? *arenas : kNone;
}

}  // namespace parabola
