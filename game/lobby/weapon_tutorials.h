// The twelve weapon tutorials (by IndexTutorial): which hero each one shows and how its weapon's
// skill plays out after the tap. The drawing that plays them is weapon_tutorial_graphic.h.
#pragma once

#include <string_view>

namespace parabola {

// What the projectile does after the tap in a tutorial's animation.
enum class TutorialSkill {
    None,           // a plain throw: drag, release, hit
    SplitFan,       // bursts into a fan of five
    SplitThree,     // bursts into three that keep flying
    SplitOutward,   // bursts outward into small pods that rain down
    Detonate,       // blows up in mid-air next to the target
    ElectricField,  // hangs in the air inside a crackling field
    TurnBack,       // flies past, turns back and comes home to the target
    Dive,           // dives straight down into a splashing blast
    Boost,          // a burst of speed in a straight line
    Dash,           // a sudden dash sideways into the target
    Ray,            // stops, aims a ray down, a blast where it meets the ground
    RayWave,        // as Ray, then the blast rolls along the ground to the target
};

struct WeaponTutorial {
    int idCharacter = 1;  // the hero shown throwing
    TutorialSkill skill = TutorialSkill::None;
    std::string_view title;    // the weapon's lesson in a few words
    std::string_view tapHint;  // shown at the tap ("" for a plain throw)
};

// The tutorial of an IndexTutorial; an index out of range gives tutorial 0.
const WeaponTutorial& WeaponTutorialAt(int index);

}  // namespace parabola
