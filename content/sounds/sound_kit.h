// Small building blocks for the game's sound recipes: voices with envelopes and sweeps, and a
// few layered gestures (pluck, thump, blast, syllable) the catalogue combines per sound.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/sound_recipe.h"

namespace parabola::sounds {

engine::SynthVoice Tone(engine::Waveform wave, float hz, float hzEnd, float gain,
                        engine::Envelope env);
engine::SynthVoice Filtered(engine::SynthVoice voice, engine::FilterKind kind, float cutoff,
                            float cutoffEnd = 0.0f);

engine::SoundRecipe Recipe(const std::string& name, uint32_t seed, float gain = 0.8f);
void Add(engine::SoundRecipe& r, const engine::SynthVoice& voice, float start, float held);

// A string let go: a bright plucked tone falling a little, and the air it pushes.
void Release(engine::SoundRecipe& r, float pitch, float airCutoff, float start = 0.0f);
// Something solid struck: a falling low sine and a short dull noise burst.
void Thump(engine::SoundRecipe& r, float pitch, float weight, float start = 0.0f);
// A blast: a noise roar whose brightness falls away over seconds, and a deep boom.
void Blast(engine::SoundRecipe& r, float length, float brightness, float boomHz,
           float start = 0.0f);
// A short sung syllable: a buzzing tone through a moving low-pass (the vowel), a consonant
// tick in front. Contour is the pitch ratio from its start to its end.
void Syllable(engine::SoundRecipe& r, float pitch, float contour, float length, float vowel,
              float vowelEnd, float start, engine::Waveform wave = engine::Waveform::Saw);
// A bell-like note: a sine with a quieter fifth above it, long decay.
void Chime(engine::SoundRecipe& r, float hz, float start, float length, float gain = 0.6f);

float Midi(int note);

}  // namespace parabola::sounds
