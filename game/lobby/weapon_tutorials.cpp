/*
 * A fixed table pairs each tutorial index with a hero id, the skill shown after the tap and two
 * captions. Callers reach a row only through the bounds-checked accessor.
 */
#include "game/lobby/weapon_tutorials.h"

#include <array>

#include "game/foundation/tutorial_ids.h"

namespace parabola {
namespace {

using S = TutorialSkill;

// Heroes by IndexTutorial, as DataConfig::mapIdTut pairs them the other way round.
constexpr std::array<WeaponTutorial, kTutorialCount> kTutorials = {{
    {1, S::None, "Drag back, aim, release!", ""},
    {9, S::SplitFan, "Tap to fan out five cards", "TAP!"},
    {6, S::Detonate, "Tap to blow the charge up", "TAP!"},
    {10, S::ElectricField, "Tap to call the storm", "TAP!"},
    {2, S::TurnBack, "Tap to bring the shield back", "TAP!"},
    {11, S::Dive, "Tap to dive down hard", "TAP!"},
    {7, S::Boost, "Tap to fire the booster", "TAP!"},
    {8, S::SplitThree, "Tap to split into three claws", "TAP!"},
    {12, S::Dash, "Tap to dash forward", "TAP!"},
    {17, S::Ray, "Tap to aim a frost ray", "TAP!"},
    {15, S::SplitOutward, "Tap to burst the spores", "TAP!"},
    {16, S::RayWave, "Tap to send a fire wave", "TAP!"},
}};

}  // namespace

const WeaponTutorial& WeaponTutorialAt(int index) {
    // WeaponTutorialGraphic keeps -1 for "draw nothing", but -1 asked for here gives row 0, the
    // plain throw.
    if (index < 0 || index >= kTutorialCount) index = 0;
    // The table has static storage, so the returned reference stays valid.
    return kTutorials[size_t(index)];
}

}  // namespace parabola
