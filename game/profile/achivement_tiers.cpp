/*
 * Holds the thresholds and achievement ids of the six tiered families and returns the table for a
 * given family. TiersOf hands out a view, not a copy; the tables live as long as the program, so
 * the view stays valid. Rows must stay in ascending order of threshold, as the header promises.
 */
#include "game/profile/achivement_tiers.h"

#include <array>

#include "game/foundation/achivement_ids.h"

namespace parabola {
namespace {

constexpr int Id(IdAchivement id) {
    return static_cast<int>(id);
}

// 12 wins reach the thresholds 1, 3, 5 and 10, hence the first four ids. Keep the array size equal
// to the number of rows: with too few rows the rest become {0, 0}, a tier that a counter of zero
// already reaches.
constexpr std::array<AchivementTier, 9> kPro = {{
    {1, Id(IdAchivement::IM_A_PRO_1)},
    {3, Id(IdAchivement::IM_A_PRO_2)},
    {5, Id(IdAchivement::IM_A_PRO_3)},
    {10, Id(IdAchivement::IM_A_PRO_4)},
    {20, Id(IdAchivement::IM_A_PRO_5)},
    {50, Id(IdAchivement::IM_A_PRO_6)},
    {100, Id(IdAchivement::IM_A_PRO_7)},
    {350, Id(IdAchivement::IM_A_PRO_8)},
    {500, Id(IdAchivement::IM_A_PRO_9)},
}};
// Owning 8 heroes reaches exactly the third tier, since a threshold counts once it is equalled.
constexpr std::array<AchivementTier, 8> kUnite = {{
    {3, Id(IdAchivement::UNITE_1)},
    {5, Id(IdAchivement::UNITE_2)},
    {8, Id(IdAchivement::UNITE_3)},
    {10, Id(IdAchivement::UNITE_4)},
    {15, Id(IdAchivement::UNITE_5)},
    {20, Id(IdAchivement::UNITE_6)},
    {25, Id(IdAchivement::UNITE_7)},
    {30, Id(IdAchivement::UNITE_8)},
}};
// 7 opened chests reach four tiers: 1, 3, 5 and 7.
constexpr std::array<AchivementTier, 7> kComeBack = {{
    {1, Id(IdAchivement::COME_BACK_1)},
    {3, Id(IdAchivement::COME_BACK_2)},
    {5, Id(IdAchivement::COME_BACK_3)},
    {7, Id(IdAchivement::COME_BACK_4)},
    {10, Id(IdAchivement::COME_BACK_5)},
    {15, Id(IdAchivement::COME_BACK_6)},
    {20, Id(IdAchivement::COME_BACK_7)},
}};
// 99 birds reach three tiers; the hundredth brings the fourth.
constexpr std::array<AchivementTier, 7> kHunter = {{
    {10, Id(IdAchivement::GREATE_HUNT_1)},
    {30, Id(IdAchivement::GREATE_HUNT_2)},
    {50, Id(IdAchivement::GREATE_HUNT_3)},
    {100, Id(IdAchivement::GREATE_HUNT_4)},
    {300, Id(IdAchivement::GREATE_HUNT_5)},
    {500, Id(IdAchivement::GREATE_HUNT_6)},
    {800, Id(IdAchivement::GREATE_HUNT_7)},
}};
// The same steps as kHunter up to 500, without its last one at 800.
constexpr std::array<AchivementTier, 6> kFruit = {{
    {10, Id(IdAchivement::FRUIT_SLAYER_1)},
    {30, Id(IdAchivement::FRUIT_SLAYER_2)},
    {50, Id(IdAchivement::FRUIT_SLAYER_3)},
    {100, Id(IdAchivement::FRUIT_SLAYER_4)},
    {300, Id(IdAchivement::FRUIT_SLAYER_5)},
    {500, Id(IdAchivement::FRUIT_SLAYER_6)},
}};
// Counts damage, not events, hence the larger steps: 2999 reaches three tiers, 3000 the fourth.
constexpr std::array<AchivementTier, 6> kArrow = {{
    {100, Id(IdAchivement::ARROW_TO_THE_KNEE_1)},
    {500, Id(IdAchivement::ARROW_TO_THE_KNEE_2)},
    {1000, Id(IdAchivement::ARROW_TO_THE_KNEE_3)},
    {3000, Id(IdAchivement::ARROW_TO_THE_KNEE_4)},
    {5000, Id(IdAchivement::ARROW_TO_THE_KNEE_5)},
    {10000, Id(IdAchivement::ARROW_TO_THE_KNEE_6)},
}};

}  // namespace

// The span carries the length, so tables of different sizes share one return type. A value outside
// the enum yields an empty span, over which a loop does nothing.
std::span<const AchivementTier> TiersOf(AchivementFamily family) {
    switch (family) {
        case AchivementFamily::Pro:
            return kPro;
        case AchivementFamily::Unite:
            return kUnite;
        case AchivementFamily::ComeBack:
            return kComeBack;
        case AchivementFamily::Hunter:
            return kHunter;
        case AchivementFamily::Fruit:
            return kFruit;
        case AchivementFamily::Arrow:
            return kArrow;
    }
    return {};
}

}  // namespace parabola
