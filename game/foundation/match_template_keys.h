// Keys of the templates a match scene makes from the registry without knowing who builds them:
// the folders above the duel register them, the duel's scene root instantiates them when they
// are there.
#pragma once

#include <string_view>

namespace parabola {

// The achievement pop-up of a match: it pays each achievement's bonus and shows its bubble.
inline constexpr std::string_view kTemplatePopUpAchivement = "match/popup_achivement";

}  // namespace parabola
