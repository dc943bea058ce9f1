// Builds clips from recipes at start-up, so the game ships no recorded sounds.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

class Synth {
  public:
    static AudioClip Build(const SoundRecipe& recipe);
    static AudioClipPtr BuildShared(const SoundRecipe& recipe);
};

}  // namespace engine
