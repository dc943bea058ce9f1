// Keys of the templates a match scene makes from the registry without knowing who builds them:
// the folders above the duel register them, the duel's scene root instantiates them when they
// are there.
#pragma once

#include <string>
#include <string_view>

namespace parabola {

// The achievement pop-up of a match: it pays each achievement's bonus and shows its bubble.
inline constexpr std::string_view kTemplatePopUpAchivement = "match/popup_achivement";

// The weapon a hero's duelist holds while it aims (DataPlayerPublic.objWeapon): one template
// per hero id, hung on the shot bone's follow point with its origin there.
inline std::string HeldWeaponTemplateKey(int idCharacter) {
    return "match/held_weapon/" + std::to_string(idCharacter);
}

}  // namespace parabola
