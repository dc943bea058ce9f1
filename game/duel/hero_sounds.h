// The clips each hero plays: its intro voice, its shot and its being-hit voice. An empty view
// means the hero is silent there.
#pragma once

#include <string_view>

namespace parabola {

std::string_view HeroIntroVoice(int idCharacter);
// Heroes outside 1..11 throw with the archer's sound.
std::string_view HeroShotSound(int idCharacter);
std::string_view HeroBeingHitVoice(int idCharacter);

}  // namespace parabola
