/*
 * Maps a one-based hero id to its code name through a fixed table, whose order must therefore
 * follow the hero ids.
 */
#include "game/foundation/hero_ids.h"

#include <array>
#include <cstddef>

namespace parabola {

const char* HeroCodeName(int idCharacter) {
    static constexpr std::array<const char*, kHeroCount> kNames = {
        "ARCHER",  "CAPTAIN", "BATMAN", "PANTHEON", "HARLYQUEEN",    "JOKER",    "IRONMAN",
        "WOFLMAN", "TF",      "THOR",   "VENOM",    "BLACK_PANTHER", "DEADPOOL", "GROOT",
        "CELL",    "SONGOKU", "FRIEZA", "BEERUS",   "VEGATE",        "AQUAMAN",  "FLASH"};
    // Id 21 reads slot 20, FLASH; 0 and 22 stop here.
    if (idCharacter < 1 || idCharacter > kHeroCount) return "";
    return kNames[static_cast<std::size_t>(idCharacter - 1)];
}

}  // namespace parabola
