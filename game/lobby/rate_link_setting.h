// Where the rating prompt's fifth star leads: the game's store page. A build setting with our
// own https default; only an https address is taken.
#pragma once

#include <string>
#include <string_view>

namespace parabola {

inline constexpr std::string_view kDefaultRateLink = "https://parabola-game.org/rate";

const std::string& RateLink();
// Takes url when it is a safe https address; otherwise keeps the current one and says false.
bool SetRateLink(std::string_view url);

}  // namespace parabola
