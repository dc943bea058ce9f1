// A handful of recipes to try the synthesiser with: a click, a whoosh, a thud and a short
// melody loop. The game's own catalogue lives with the game's content.
#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

SoundRecipe ClickRecipe();
SoundRecipe WhooshRecipe();
SoundRecipe ThudRecipe();
SoundRecipe MelodyLoopRecipe();
std::vector<SoundRecipe> ExampleRecipes();

}  // namespace engine
