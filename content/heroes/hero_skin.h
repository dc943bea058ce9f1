// Turns a hero's look into the skin of the shared figure: outlined limbs, a head with a face,
// the accessories and the held weapon, layered back to front.
#pragma once
#include "content/heroes/hero_look.h"
#include "content/heroes/vector_parts.h"
#include "engine/anim/skin.h"

namespace parabola {

// Draw orders of the layers, back to front.
namespace skin_order {
inline constexpr int kBack = 0;    // capes, quivers, scarf tails
inline constexpr int kFarArm = 1;  // the arm on the far side
inline constexpr int kFarLeg = 3;
inline constexpr int kNearLeg = 5;
inline constexpr int kBody = 7;
inline constexpr int kBodyWear = 9;  // armour, robes, vests
inline constexpr int kHead = 10;
inline constexpr int kFace = 12;
inline constexpr int kHeadWear = 13;
inline constexpr int kNearArm = 14;
inline constexpr int kWeapon = 16;
inline constexpr int kHand = 17;
}  // namespace skin_order

// Whether the weapon is drawn into the skin (portraits, the lobby) or held apart (a duelist,
// which shows its weapon only while it aims: held_weapon_template.h).
enum class SkinWeapon { IN_HAND, APART };

engine::Skin BuildHeroSkin(const HeroLook& look, SkinWeapon weapon = SkinWeapon::IN_HAND);
// The near hand, drawn over a weapon in the weapon bone's frame (the hand is at its origin).
VectorParts HeroHand(const HeroLook& look);

}  // namespace parabola
