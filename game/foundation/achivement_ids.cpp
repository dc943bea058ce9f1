/*
 * Maps an achievement id to its code name by offset into a fixed table, with an empty string for
 * ids outside the range.
 */
#include "game/foundation/achivement_ids.h"

#include <array>
#include <cstddef>

namespace parabola {

// Ids start at 500 and the list order is the mapping: 510 gives entry 10, FIRST_WIN. Inserting or
// moving a name shifts the ids of those after it.
const char* AchivementCodeName(int idAchivement) {
    // The size is tied to kAchivementCount: a surplus name fails to compile, while a shortfall
    // would leave null pointers at the end that the range check lets through.
    static constexpr std::array<const char*, kAchivementCount> kNames = {
        "WIN",
        "SHOT_SPREE",
        "TRY_HARD",
        "COMPETITOR",
        "HEAD_SHOT",
        "BULLSEYES",
        "FATALITY",
        "CHAMPION",
        "HERO",
        "GRAND_MASTER",
        "FIRST_WIN",
        "TRICK_SHOT",
        "GOOD_SHOT",
        "PERFECT_SHOT",
        "SKILL_SHOT",
        "SNIPER",
        "HUNTER",
        "ARROW_TO_THE_KNEE_1",
        "ARROW_TO_THE_KNEE_2",
        "ARROW_TO_THE_KNEE_3",
        "ARROW_TO_THE_KNEE_4",
        "ARROW_TO_THE_KNEE_5",
        "ARROW_TO_THE_KNEE_6",
        "IM_A_PRO_1",
        "IM_A_PRO_2",
        "IM_A_PRO_3",
        "IM_A_PRO_4",
        "IM_A_PRO_5",
        "IM_A_PRO_6",
        "IM_A_PRO_7",
        "IM_A_PRO_8",
        "IM_A_PRO_9",
        "DOMINATION",
        "FRUIT_SLAYER_1",
        "FRUIT_SLAYER_2",
        "FRUIT_SLAYER_3",
        "FRUIT_SLAYER_4",
        "FRUIT_SLAYER_5",
        "FRUIT_SLAYER_6",
        "GREATE_HUNT_1",
        "GREATE_HUNT_2",
        "GREATE_HUNT_3",
        "GREATE_HUNT_4",
        "GREATE_HUNT_5",
        "GREATE_HUNT_6",
        "GREATE_HUNT_7",
        "UNITE_1",
        "UNITE_2",
        "UNITE_3",
        "UNITE_4",
        "UNITE_5",
        "UNITE_6",
        "UNITE_7",
        "UNITE_8",
        "COME_BACK_1",
        "COME_BACK_2",
        "COME_BACK_3",
        "COME_BACK_4",
        "COME_BACK_5",
        "COME_BACK_6",
        "COME_BACK_7",
    };
    // The check comes before the cast, since a negative difference would become a huge index.
    if (idAchivement < 500 || idAchivement >= 500 + kAchivementCount) return "";
    return kNames[static_cast<std::size_t>(idAchivement - 500)];
}

}  // namespace parabola
