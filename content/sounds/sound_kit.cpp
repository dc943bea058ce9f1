/*
 * Assembles synthesiser voices into layered sound recipes. Tone makes a voice, Filtered gives it a
 * filter, and Add appends it to a recipe with a start and a hold time. The gesture functions only
 * append layers, so several can share one recipe, spread out by their start values.
 */
#include "content/sounds/sound_kit.h"

#include <cmath>

namespace parabola::sounds {

using engine::Envelope;
using engine::FilterKind;
using engine::SynthVoice;
using engine::Waveform;

SynthVoice Tone(Waveform wave, float hz, float hzEnd, float gain, Envelope env) {
    SynthVoice v;
    v.wave = wave;
    v.frequency = hz;
    v.frequencyEnd = hzEnd;
    v.gain = gain;
    v.envelope = env;
    return v;
}

// Works on its own copy of the voice, so the caller's voice stays unfiltered.
SynthVoice Filtered(SynthVoice voice, FilterKind kind, float cutoff, float cutoffEnd) {
    voice.filter = kind;
    voice.cutoff = cutoff;
    voice.cutoffEnd = cutoffEnd;
    return voice;
}

engine::SoundRecipe Recipe(const std::string& name, uint32_t seed, float gain) {
    engine::SoundRecipe r;
    r.name = name;
    r.seed = seed;
    r.gain = gain;
    return r;
}

void Add(engine::SoundRecipe& r, const SynthVoice& voice, float start, float held) {
    r.layers.push_back({voice, start, held});
}

void Release(engine::SoundRecipe& r, float pitch, float airCutoff, float start) {
    // The twang: a triangle plucked and dropping a few semitones as the string settles.
    Add(r, Tone(Waveform::Triangle, pitch, pitch * 0.8f, 0.9f, {0.001f, 0.09f, 0.15f, 0.08f}),
        start, 0.12f);
    // The overtone falls less than the main tone, to 0.85 of its starting pitch against 0.8, and
    // is held for under half as long.
    Add(r, Tone(Waveform::Sine, pitch * 2.0f, pitch * 1.7f, 0.35f, {0.001f, 0.05f, 0.0f, 0.03f}),
        start, 0.05f);
    // The swish of the shot leaving, brighter as it goes.
    Add(r,
        Filtered(Tone(Waveform::Noise, 0, 0, 0.9f, {0.01f, 0.08f, 0.3f, 0.1f}), FilterKind::LowPass,
                 airCutoff * 0.3f, airCutoff),
        start, 0.14f);
}

// Weight sets both the hold of the tone and the gain of the noise: 1 gives 0.16 and 0.7, while 0
// leaves a tone held for 0.06 and a silent burst.
void Thump(engine::SoundRecipe& r, float pitch, float weight, float start) {
    Add(r, Tone(Waveform::Sine, pitch, pitch * 0.35f, 0.8f, {0.002f, 0.08f, 0.25f, 0.08f}), start,
        0.06f + 0.1f * weight);
    Add(r,
        Filtered(Tone(Waveform::Noise, 0, 0, 0.7f * weight, {0.001f, 0.03f, 0.0f, 0.03f}),
                 FilterKind::LowPass, 1400.0f),
        start, 0.04f);
}

// The roar's hold and last envelope time add up to length: a length of 2 gives 0.8 + 1.2.
// Brightness must start above 180 for the filter to sweep downwards.
void Blast(engine::SoundRecipe& r, float length, float brightness, float boomHz, float start) {
    Add(r,
        Filtered(Tone(Waveform::Noise, 0, 0, 1.1f, {0.004f, 0.12f, 0.55f, length * 0.6f}),
                 FilterKind::LowPass, brightness, 180.0f),
        start, length * 0.4f);
    Add(r, Tone(Waveform::Sine, boomHz, boomHz * 0.4f, 0.8f, {0.003f, 0.2f, 0.4f, length * 0.4f}),
        start, length * 0.35f);
    // The crack at the front.
    Add(r,
        Filtered(Tone(Waveform::Noise, 0, 0, 0.6f, {0.001f, 0.02f, 0.0f, 0.02f}),
                 FilterKind::HighPass, 2500.0f),
        start, 0.02f);
}

// The tick sounds at start and both voiced layers begin 0.01 later, so length does not include
// that lead. Both bend by the same contour: pitch 200 with contour 1.2 rises to 240, and the lower
// voice goes from 100 to 120.
void Syllable(engine::SoundRecipe& r, float pitch, float contour, float length, float vowel,
              float vowelEnd, float start, Waveform wave) {
    Add(r,
        // A square buzzes twice as hard as a saw at the same gain.
        Filtered(Tone(wave, pitch, pitch * contour, wave == Waveform::Square ? 0.5f : 0.9f,
                      {0.015f, 0.05f, 0.8f, 0.06f}),
                 FilterKind::LowPass, vowel, vowelEnd),
        start + 0.01f, length);
    // A second pass an octave down gives the voice a chest.
    // (a triangle is soft enough without a filter, and cheaper to build).
    Add(r,
        Tone(Waveform::Triangle, pitch * 0.5f, pitch * 0.5f * contour, 0.4f,
             {0.02f, 0.05f, 0.7f, 0.06f}),
        start + 0.01f, length);
    Add(r,
        Filtered(Tone(Waveform::Noise, 0, 0, 0.35f, {0.001f, 0.015f, 0.0f, 0.01f}),
                 FilterKind::HighPass, 3000.0f),
        start, 0.012f);
}

// The partials above the main sine are held for less time, so the tail thins out to the plain
// note.
void Chime(engine::SoundRecipe& r, float hz, float start, float length, float gain) {
    Add(r, Tone(Waveform::Sine, hz, 0, gain, {0.002f, length * 0.6f, 0.15f, length * 0.4f}), start,
        length * 0.6f);
    Add(r, Tone(Waveform::Sine, hz * 1.5f, 0, gain * 0.3f, {0.002f, length * 0.3f, 0.0f, 0.1f}),
        start, length * 0.3f);
    Add(r, Tone(Waveform::Sine, hz * 3.0f, 0, gain * 0.15f, {0.001f, 0.05f, 0.0f, 0.05f}), start,
        0.05f);
}

// Equal temperament around note 69 at 440 Hz: note 81 gives 880 and note 60 about 261.6. The
// division must be in float, or the semitones within an octave would be lost.
float Midi(int note) {
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

}  // namespace parabola::sounds
