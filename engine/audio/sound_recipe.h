// Sounds as data: a recipe names oscillators with envelopes, pitch sweeps and filters, placed
// in time or sequenced as notes on a step grid. The synthesiser turns a recipe into a clip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass };

// Attack, decay and release in seconds; sustain is the level held after the decay.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;   // Hz when the note starts
    float frequencyEnd = 0.0f;  // Hz when the note is released; 0 = no sweep
    float duty = 0.5f;          // share of the period a square wave is high
    float gain = 1.0f;
    Envelope envelope;
    FilterKind filter = FilterKind::None;
    float cutoff = 2000.0f;  // Hz, one-pole filter
    float cutoffEnd = 0.0f;  // Hz at release; 0 = fixed cutoff
};

// One voice at a moment of the clip, held for duration seconds before its release.
struct SynthLayer {
    SynthVoice voice;
    float start = 0.0f;
    float duration = 0.1f;
};

// Notes on a step grid, one instrument per track. The instrument's sweep is kept as a ratio.
struct SequenceTrack {
    SynthVoice instrument;
    std::vector<int> notes;  // MIDI note numbers per step; negative = rest
    float hold = 0.8f;       // share of a step each note is held
};

struct NoteSequence {
    float tempoBpm = 120.0f;
    int stepsPerBeat = 2;
    std::vector<SequenceTrack> tracks;
};

struct SoundRecipe {
    std::string name;
    int sampleRate = 44100;
    float gain = 0.8f;  // applied to the mix before clipping
    uint32_t seed = 1;  // noise source, so a recipe always gives the same clip
    // A loop lasts exactly its sequence (or its layers) and wraps release tails around to
    // its start, so it repeats without a click.
    bool loop = false;
    std::vector<SynthLayer> layers;
    NoteSequence sequence;
};

}  // namespace engine
