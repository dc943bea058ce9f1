#include "game/duel/arena_choice.h"

#include "content/arenas/arena_catalogue.h"
#include "game/foundation/game_modes.h"

namespace parabola {

ArenaList ChooseArenaList(int numberWin, int typeMode) {
    if (typeMode == static_cast<int>(TYPE_MODE::TOURNAMENT))
        return numberWin <= 2 ? ArenaList::Easy : ArenaList::Full;
    if (numberWin <= 6) return ArenaList::Tutorial;
    if (numberWin <= 14) return ArenaList::Easy;
    return ArenaList::Full;
}

const std::vector<const ArenaData*>& ArenasOf(ArenaList list) {
    switch (list) {
        case ArenaList::Tutorial:
            return ListArenasTutorial();
        case ArenaList::Easy:
            return ListArenasEasy();
        case ArenaList::Full:
            break;
    }
    return ListArenasFull();
}

}  // namespace parabola
