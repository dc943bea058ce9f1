// The game's sound catalogue as synthesiser recipes: every effect the game plays by name (each
// with one or more variants picked at random) and the three music loops.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace parabola {

struct GameSoundEntry {
    std::string name;
    std::vector<engine::SoundRecipe> variants;
};

std::vector<GameSoundEntry> GameEffectRecipes();
// "MainMenu", "GamePlay", "GamePlay2"; each recipe's name is its track name.
std::vector<engine::SoundRecipe> GameMusicRecipes();

}  // namespace parabola
