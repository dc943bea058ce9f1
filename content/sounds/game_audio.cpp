/*
 * Synthesises the game's sound recipes into clips and gives them to the audio service. One loader
 * builds everything on the calling thread and moves the finished lists in. The other first sends
 * an outline, with names but null clips, and passes the builder along to be run later.
 */
#include "content/sounds/game_audio.h"

#include "content/sounds/game_sound_recipes.h"
#include "engine/audio/synth.h"

namespace parabola {

GameAudio BuildGameAudio() {
    GameAudio audio;
    for (const GameSoundEntry& entry : GameEffectRecipes()) {
        Sound sound{entry.name, {}};
        for (const engine::SoundRecipe& r : entry.variants)
            sound.clips.push_back(engine::Synth::BuildShared(r));
        audio.sounds.push_back(std::move(sound));
    }
    for (const engine::SoundRecipe& r : GameMusicRecipes())
        audio.tracks.push_back({r.name, engine::Synth::BuildShared(r)});
    return audio;
}

void LoadGameAudioInBackground(AudioAssistant& assistant) {
    // The names and variant counts come straight from the recipes; only synthesis waits.
    GameAudio outline;
    // The outline walks the same recipe lists in the same order as BuildGameAudio, so its slots
    // match the finished clips by index.
    for (const GameSoundEntry& entry : GameEffectRecipes())
        outline.sounds.push_back(
            {entry.name, std::vector<engine::AudioClipPtr>(entry.variants.size())});
    for (const engine::SoundRecipe& r : GameMusicRecipes())
        outline.tracks.push_back({r.name, nullptr});
    assistant.LoadInBackground(std::move(outline), &BuildGameAudio);
}

void LoadGameAudio(AudioAssistant& assistant) {
    GameAudio audio = BuildGameAudio();
    assistant.tracks = std::move(audio.tracks);
    assistant.sounds = std::move(audio.sounds);
}

}  // namespace parabola
