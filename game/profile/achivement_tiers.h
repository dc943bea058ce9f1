// The tiered achievement families: each grants, in ascending order, every tier whose threshold
// its counter has reached.
#pragma once

#include <span>

namespace parabola {

enum class AchivementFamily {
    Pro,       // wins
    Unite,     // owned heroes
    ComeBack,  // chests opened
    Hunter,    // birds shot
    Fruit,     // apples shot
    Arrow,     // damage dealt
};

struct AchivementTier {
    int threshold;
    int idAchivement;
};

// The family's tiers, thresholds ascending.
std::span<const AchivementTier> TiersOf(AchivementFamily family);

}  // namespace parabola
