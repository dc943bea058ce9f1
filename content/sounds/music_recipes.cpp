// The three music loops. Each lasts exactly its note grid and wraps its release tails to its
// start, so it repeats without a click. Plain waves without filters keep them cheap to build.
#include <vector>

#include "content/sounds/game_sound_recipes.h"
#include "content/sounds/sound_kit.h"

namespace parabola {
namespace {

using namespace sounds;
using engine::SequenceTrack;
using engine::SoundRecipe;
using engine::Waveform;

constexpr int R = -1;  // rest
// Soft triangles and narrow squares; at half the usual rate the loops cost half to build.
constexpr int kMusicRate = 22050;

SequenceTrack Track(engine::SynthVoice instrument, std::vector<int> notes, float hold) {
    SequenceTrack t;
    t.instrument = instrument;
    t.notes = std::move(notes);
    t.hold = hold;
    return t;
}

// Repeats a bar of notes n times.
std::vector<int> Repeat(const std::vector<int>& bar, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.insert(out.end(), bar.begin(), bar.end());
    return out;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The lobby: an unhurried tune in C major over a walking bass, a soft pulse of hats.
SoundRecipe MainMenu() {
    SoundRecipe r = Recipe("MainMenu", 501, 0.45f);
    r.sampleRate = kMusicRate;
    r.loop = true;
    r.sequence.tempoBpm = 100.0f;
    r.sequence.stepsPerBeat = 2;
    auto lead = Tone(Waveform::Triangle, 440.0f, 0, 0.7f, {0.01f, 0.1f, 0.55f, 0.15f});
    auto bass = Tone(Waveform::Triangle, 110.0f, 0, 0.8f, {0.01f, 0.1f, 0.7f, 0.1f});
    auto pad = Tone(Waveform::Square, 220.0f, 0, 0.12f, {0.08f, 0.2f, 0.6f, 0.3f});
    pad.duty = 0.25f;
    auto hat = Tone(Waveform::Noise, 0, 0, 0.12f, {0.001f, 0.02f, 0.0f, 0.02f});
    r.sequence.tracks = {
        Track(lead, {76, R, 79, 76, 74, R, 72, R, 74, 76, 77, R, 76, R, R, R,
                     72, R, 76, 74, 72, R, 69, R, 71, 72, 74, R, 72, R, R, R},
              0.85f),
        Track(bass, {48, R, 52, R, 53, R, 55, R, 45, R, 48, R, 43, R, 47, R,
                     48, R, 52, R, 53, R, 50, R, 43, R, 47, R, 48, R, 43, R},
              1.6f),
        Track(pad,
              Concat({{60, R, R, R, R, R, R, R},
                      {57, R, R, R, R, R, R, R},
                      {60, R, R, R, R, R, R, R},
                      {55, R, R, R, R, R, R, R}}),
              7.0f),
        Track(hat, Repeat({R, 1, R, 1}, 8), 0.2f),
    };
    return r;
}

// Matches: a driving A minor riff with a kick on the beat.
SoundRecipe GamePlay() {
    SoundRecipe r = Recipe("GamePlay", 502, 0.45f);
    r.sampleRate = kMusicRate;
    r.loop = true;
    r.sequence.tempoBpm = 132.0f;
    r.sequence.stepsPerBeat = 4;
    auto lead = Tone(Waveform::Square, 440.0f, 0, 0.35f, {0.005f, 0.06f, 0.5f, 0.06f});
    lead.duty = 0.3f;
    auto bass = Tone(Waveform::Triangle, 110.0f, 0, 0.9f, {0.005f, 0.08f, 0.6f, 0.05f});
    auto kick = Tone(Waveform::Sine, 150.0f, 45.0f, 1.0f, {0.001f, 0.1f, 0.0f, 0.05f});
    auto hat = Tone(Waveform::Noise, 0, 0, 0.1f, {0.001f, 0.015f, 0.0f, 0.015f});
    const std::vector<int> riffA = {69, R, 72, R, 76, R, 74, 72, 71, R, 72, R, 69, R, R, R};
    const std::vector<int> riffB = {69, R, 72, R, 76, R, 79, 77, 76, R, 74, R, 76, R, R, R};
    const std::vector<int> riffC = {77, R, 76, R, 74, R, 72, 71, 72, R, 71, R, 69, R, 68, R};
    r.sequence.tracks = {
        Track(lead, Concat({riffA, riffB, riffA, riffC}), 0.7f),
        Track(bass,
              Concat({Repeat({45, R, 45, 57}, 4), Repeat({41, R, 41, 53}, 4),
                      Repeat({43, R, 43, 55}, 4), Repeat({40, R, 40, 52}, 4)}),
              0.8f),
        Track(kick, Repeat({36, R, R, R}, 16), 0.5f),
        Track(hat, Repeat({R, R, 1, R}, 16), 0.3f),
    };
    return r;
}

// Matches, the other loop: a bouncier D dorian line with off-beat stabs.
SoundRecipe GamePlay2() {
    SoundRecipe r = Recipe("GamePlay2", 503, 0.45f);
    r.sampleRate = kMusicRate;
    r.loop = true;
    r.sequence.tempoBpm = 120.0f;
    r.sequence.stepsPerBeat = 4;
    auto lead = Tone(Waveform::Triangle, 440.0f, 0, 0.75f, {0.005f, 0.08f, 0.5f, 0.08f});
    auto stab = Tone(Waveform::Square, 440.0f, 0, 0.12f, {0.003f, 0.05f, 0.3f, 0.05f});
    stab.duty = 0.2f;
    auto bass = Tone(Waveform::Triangle, 110.0f, 0, 0.9f, {0.005f, 0.08f, 0.6f, 0.05f});
    auto kick = Tone(Waveform::Sine, 140.0f, 45.0f, 0.9f, {0.001f, 0.09f, 0.0f, 0.05f});
    auto snare = Tone(Waveform::Noise, 0, 0, 0.3f, {0.001f, 0.06f, 0.0f, 0.04f});
    const std::vector<int> a = {74, R, 77, 79, R, 81, R, 79, 77, R, 74, R, 72, R, 74, R};
    const std::vector<int> b = {74, R, 77, 79, R, 81, R, 84, 83, R, 81, R, 79, R, R, R};
    r.sequence.tracks = {
        Track(lead, Concat({a, b, a, {77, R, 76, 74, R, 72, R, 71, 72, R, 74, R, R, R, R, R}}),
              0.75f),
        Track(stab, Repeat({R, R, 62, R, R, R, 65, R}, 8), 0.5f),
        Track(bass,
              Concat(
                  {Repeat({38, R, R, 38, R, R, 45, R}, 2), Repeat({43, R, R, 43, R, R, 47, R}, 2),
                   Repeat({38, R, R, 38, R, R, 45, R}, 2), Repeat({45, R, R, 45, R, R, 40, R}, 2)}),
              0.9f),
        Track(kick, Repeat({36, R, R, R, R, R, 36, R, R, R, 36, R, R, R, R, R}, 4), 0.5f),
        Track(snare, Repeat({R, R, R, R, 1, R, R, R}, 8), 0.3f),
    };
    return r;
}

}  // namespace

std::vector<SoundRecipe> GameMusicRecipes() {
    return {MainMenu(), GamePlay(), GamePlay2()};
}

}  // namespace parabola
