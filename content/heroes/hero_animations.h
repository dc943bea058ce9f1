// The duelist clips, shared by every hero (the figure is the same; only the look differs).
// Names are the ones the duel, the lobby and the ragdoll ask for. Keys are relative to the
// rest pose of hero_skeleton.h: positive rotations swing a limb forward and up, a positive
// body rotation leans back.
#pragma once
#include <span>
#include <string_view>

#include "engine/anim/animation_clip.h"

namespace parabola {

// Every clip name a hero must have: the duel's and the lobby's.
std::span<const std::string_view> RequiredHeroAnimationNames();

// Fills the set with all hero clips.
void AddHeroAnimations(engine::AnimationSet& set);

}  // namespace parabola
