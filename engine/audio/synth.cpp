/*
 * Renders a recipe into samples in three passes: it works out the clip's length, adds every layer
 * and note into a float mix, then scales and clips that mix to 16 bits. Each voice runs sample by
 * sample through oscillator, sweep, filter and envelope. Noise comes from seeds counted up from
 * the recipe's own, so equal recipes give equal clips.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// A recipe is data from a file; keep a wrong one from asking for an endless clip.
constexpr float kMaxClipSeconds = 120.0f;

// Level at t seconds for a note held for `held` seconds. Zero attack or decay is never divided by,
// because its branch cannot be entered.
float EnvelopeLevel(const Envelope& e, float t, float held) {
    auto beforeRelease = [&](float u) {
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < held) return beforeRelease(t);
    if (e.release <= 0.0f) return 0.0f;
    float r = (t - held) / e.release;
    // Fades from the level reached at release, not from sustain: a note let go halfway through its
    // attack starts fading at 0.5.
    return r >= 1.0f ? 0.0f : beforeRelease(held) * (1.0f - r);
}

class Noise {
  public:
    // Zero is replaced because the shifts and xors in Next would keep it at zero for ever.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x12345678u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 spreads the 32-bit state over 0..2, then shifts it to -1..1.
        return float(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

float Oscillate(Waveform wave, float phase, float duty, Noise& noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// Interpolates start to end geometrically (pitch and cutoff are heard on a log scale).
float Sweep(float start, float end, float x) {
    if (end <= 0.0f || start <= 0.0f) return start;
    // From 300 to 4000 Hz the midpoint is about 1095 Hz, where a linear sweep would give 2150.
    return start * std::pow(end / start, std::clamp(x, 0.0f, 1.0f));
}

// Adds one voice into mix from sample `at`; with wrap, samples past the end go to the start.
void RenderVoice(const SynthVoice& v, float held, int sampleRate, size_t at, bool wrap,
                 uint32_t seed, std::vector<float>& mix) {
    const Envelope& e = v.envelope;
    held = std::max(held, 0.0f);
    const float total = held + std::max(e.release, 0.0f);
    const size_t count = size_t(total * float(sampleRate));
    const float dt = 1.0f / float(sampleRate);
    Noise noise(seed);
    // Phase counts periods, from 0 up to 1; low is the filter's memory.
    float phase = 0.0f, low = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        size_t index = at + i;
        if (index >= mix.size()) {
            // The empty test also guards the modulo below against a zero size.
            if (!wrap || mix.empty()) break;
            index %= mix.size();
        }
        float t = float(i) * dt;
        // Passes 1 during the release, where Sweep's clamp holds pitch and cutoff at their end
        // values.
        float x = held > 0.0f ? t / held : 1.0f;
        float s = Oscillate(v.wave, phase, v.duty, noise);
        // Phase is accumulated rather than computed from t, so the wave stays continuous while its
        // frequency changes.
        phase += Sweep(v.frequency, v.frequencyEnd, x) * dt;
        phase -= std::floor(phase);
        if (v.filter != FilterKind::None) {
            float cutoff = Sweep(v.cutoff, v.cutoffEnd, x);
            // Share of the gap to the input closed per sample: 900 Hz at 44100 gives about 0.12.
            float a = 1.0f - std::exp(-kTwoPi * cutoff * dt);
            low += a * (s - low);
            // The high-pass is whatever the low-pass leaves over.
            s = v.filter == FilterKind::LowPass ? low : s - low;
        }
        mix[index] += s * v.gain * EnvelopeLevel(e, t, held);
    }
}

// Note 69 is 440 Hz and twelve notes double it; 72 gives about 523 Hz.
float MidiToHz(int note) {
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

}  // namespace

AudioClip Synth::Build(const SoundRecipe& recipe) {
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = std::clamp(recipe.sampleRate, 8000, 96000);
    const float rate = float(clip.sampleRate);

    const NoteSequence& seq = recipe.sequence;
    // 120 beats a minute with two steps each gives 0.25 s; an unusable tempo or step count gives
    // 0, which drops the grid from the length.
    const float stepSeconds = seq.tempoBpm > 0.0f && seq.stepsPerBeat > 0
                                  ? 60.0f / seq.tempoBpm / float(seq.stepsPerBeat)
                                  : 0.0f;
    size_t steps = 0;
    for (const auto& track : seq.tracks)
        steps = std::max(steps, track.notes.size());
    if (stepSeconds <= 0.0f) steps = 0;

    float length = float(steps) * stepSeconds;
    float tails = length;
    for (const auto& layer : recipe.layers) {
        float end = layer.start + layer.duration + layer.voice.envelope.release;
        // length ends where the holds end, tails where the releases do. A loop uses the first and
        // wraps what remains.
        length = std::max(length, layer.start + layer.duration);
        tails = std::max(tails, end);
    }
    if (!recipe.loop) length = tails;  // a one-shot keeps its release tails
    length = std::clamp(length, 0.0f, kMaxClipSeconds);

    std::vector<float> mix(size_t(length * rate), 0.0f);
    // Each layer, then each sounding note, takes the next seed, so inserting one changes the noise
    // of those after it.
    uint32_t seed = recipe.seed;
    for (const auto& layer : recipe.layers) {
        RenderVoice(layer.voice, layer.duration, clip.sampleRate, size_t(layer.start * rate),
                    recipe.loop, seed++, mix);
    }
    for (const auto& track : seq.tracks) {
        for (size_t step = 0; step < track.notes.size(); ++step) {
            if (track.notes[step] < 0) continue;
            SynthVoice voice = track.instrument;
            float hz = MidiToHz(track.notes[step]);
            if (voice.frequencyEnd > 0.0f && voice.frequency > 0.0f) {
                // Needs the instrument's own frequency, so it comes before that is overwritten: a
                // 440 to 220 sweep on note 72 runs from 523 to about 262 Hz.
                voice.frequencyEnd = hz * voice.frequencyEnd / voice.frequency;
            }
            voice.frequency = hz;
            RenderVoice(voice, stepSeconds * track.hold, clip.sampleRate,
                        size_t(float(step) * stepSeconds * rate), recipe.loop, seed++, mix);
        }
    }

    clip.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Overlapping voices can add up past full scale; clamping keeps the conversion to 16 bits
        // from overflowing.
        float s = std::clamp(mix[i] * recipe.gain, -1.0f, 1.0f);
        clip.samples[i] = int16_t(std::lround(s * 32767.0f));
    }
    return clip;
}

AudioClipPtr Synth::BuildShared(const SoundRecipe& recipe) {
    return std::make_shared<const AudioClip>(Build(recipe));
}

}  // namespace engine
