// One hero's lobby animations: its skeleton and the names of the idle moods the lobby plays
// on the carousel (DataResource.listCharacterDataAnim, by hero index).
#pragma once

#include <string>

namespace engine {
class Random;
}

namespace parabola {

struct CharacterDataAnim {
    std::string dataAsset;  // the hero's skeleton data
    std::string idle_menu = "idle_menu";
    std::string idle_menu_2 = "idle_menu_2";
    std::string idle_laugh = "idle_laugh";
    std::string idle_laugh_2 = "idle_laugh_2";
    std::string idle_fear = "idle_fear";
    std::string idle = "idle";
    std::string idle_angry = "idle_angry";
    std::string victory = "victory";

    // One of the six moods, drawn with the engine's seeded random: an integer in [2, 8) picks,
    // for 2 to 7, laugh, second laugh, fear, idle, angry, victory. The two menu idles are
    // never drawn.
    const std::string& GetRandomAnim() const;
    const std::string& GetRandomAnim(engine::Random& random) const;
};

}  // namespace parabola
