// Weapon tutorials. The value keys the per-tutorial completion flag in the preference store;
// DataConfig::mapIdTut picks the tutorial of a hero.
#pragma once

namespace parabola {

enum class IndexTutorial : int {
    NEW_GAME = 0,
    TUTORIAL_TF = 1,
    TUTORIAL_BOMB = 2,
    TUTORIAL_THOR = 3,
    TUTORIAL_CAPTAIN = 4,
    TUTORIAL_VENOM = 5,
    TUTORIAL_IRON_MAN = 6,
    TUTORIAL_WOFLER = 7,
    TUTORIAL_BLACK_PANTHER = 8,
    TUTORIAL_FRIEZA = 9,
    TUTORIAL_CELL = 10,
    TUTORIAL_SONGOKU = 11,
};

inline constexpr int kTutorialCount = 12;

}  // namespace parabola
