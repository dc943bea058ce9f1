/*
 * Builds clips from sound recipes and measures the resulting samples, since exact waveforms would
 * tie the tests to details of the synthesis. Loudness is judged by root mean square, pitch by
 * counting sign changes, and tone by how much neighbouring samples differ. One-shots are expected
 * to grow by their release tail, while loops keep the length of their sequence and fold the tail
 * back to the start. Extreme or empty recipes must still give a clip of bounded size.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/example_recipes.h"

namespace engine {
namespace {

// Works on the half-open range from..to, which must lie within the samples; an empty range gives 0
// and avoids a division by zero. Squares are summed as doubles, so long clips cannot overflow.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Zero counts as positive, so touching it from above is no crossing. A plain wave crosses twice
// per period: 100 periods give about 200.
int ZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// Energy of the first difference: large for bright sounds, small for dull ones.
double Brightness(const std::vector<int16_t>& s) {
    // Dividing by the signal's own energy takes loudness out of the result. Samples that alternate
    // between +A and -A give nearly 4, a constant level gives 0, and silence is defined as 0.
    double d = 0, e = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        d += std::pow(double(s[i]) - s[i - 1], 2);
        e += double(s[i]) * s[i];
    }
    return e > 0 ? d / e : 0;
}

TEST(Synth, ExampleRecipesGiveAudibleDeterministicClips) {
    for (const SoundRecipe& recipe : ExampleRecipes()) {
        SCOPED_TRACE(recipe.name);
        AudioClip a = Synth::Build(recipe);
        // The second build catches anything that carries over between builds, such as noise that
        // does not restart from the same state.
        AudioClip b = Synth::Build(recipe);
        EXPECT_EQ(a.name, recipe.name);
        EXPECT_EQ(a.samples, b.samples) << "same recipe, same clip";
        ASSERT_FALSE(a.samples.empty());
        EXPECT_GT(Rms(a.samples, 0, a.samples.size()), 500.0);
        EXPECT_LT(a.DurationSeconds(), 10.0f);
    }
    EXPECT_LT(Synth::Build(ClickRecipe()).DurationSeconds(),
              Synth::Build(ThudRecipe()).DurationSeconds());
}

TEST(Synth, OneShotKeepsItsReleaseTailAndFadesToSilence) {
    SoundRecipe r;
    SynthVoice v;
    v.envelope = {0.01f, 0.0f, 1.0f, 0.1f};
    r.layers.push_back({v, 0.05f, 0.2f});
    AudioClip clip = Synth::Build(r);
    // 0.05 s of delay, 0.2 s held and 0.1 s of release add up to 0.35 s, about 15435 samples.
    EXPECT_EQ(clip.samples.size(), size_t(0.35f * 44100));
    // The layer starts at sample 2205 (0.05 s), so the first 2000 must be exactly zero.
    EXPECT_EQ(Rms(clip.samples, 0, 2000), 0.0) << "nothing before the layer starts";
    // This window lies inside the held part, which runs from about sample 2646, after the attack,
    // to 11025.
    double sustained = Rms(clip.samples, 5000, 10000);
    EXPECT_GT(sustained, 10000.0);
    EXPECT_LT(Rms(clip.samples, clip.samples.size() - 200, clip.samples.size()), sustained / 10);
    EXPECT_LT(std::abs(clip.samples.back()), 100);
}

TEST(Synth, PitchSweepFallsAndLowPassDulls) {
    SoundRecipe r;
    SynthVoice v;
    v.frequency = 2000.0f;
    v.frequencyEnd = 200.0f;
    // With no attack or release the level stays flat, so the sign changes reflect pitch alone.
    v.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    r.layers.push_back({v, 0.0f, 1.0f});
    AudioClip sweep = Synth::Build(r);
    size_t n = sweep.samples.size();
    // The end pitches are ten to one apart, but each tenth of the clip averages over part of the
    // sweep. A factor of three leaves room for that and does not fix the shape of the sweep.
    EXPECT_GT(ZeroCrossings(sweep.samples, 0, n / 10),
              3 * ZeroCrossings(sweep.samples, n - n / 10, n));

    SoundRecipe noise;
    SynthVoice hiss;
    hiss.wave = Waveform::Noise;
    hiss.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    noise.layers.push_back({hiss, 0.0f, 0.5f});
    double open = Brightness(Synth::Build(noise).samples);
    // The same recipe is edited in place, so the filter is all that differs between the three
    // measurements.
    noise.layers[0].voice.filter = FilterKind::LowPass;
    noise.layers[0].voice.cutoff = 500.0f;
    double dulled = Brightness(Synth::Build(noise).samples);
    noise.layers[0].voice.filter = FilterKind::HighPass;
    double bright = Brightness(Synth::Build(noise).samples);
    EXPECT_LT(dulled * 10, open);
    EXPECT_GT(bright, open);
}

TEST(Synth, LoopLastsExactlyItsSequenceAndWrapsTails) {
    SoundRecipe r = MelodyLoopRecipe();
    AudioClip clip = Synth::Build(r);
    const float step = 60.0f / r.sequence.tempoBpm / float(r.sequence.stepsPerBeat);
    // At 120 beats per minute and 4 steps a beat, for example, a step lasts 0.125 s and 16 steps
    // make 2 s, or 88200 samples. No release time is added, as it would break the loop's rhythm.
    EXPECT_EQ(clip.samples.size(), size_t(16 * step * 44100.0f));
    // The last bass note is held past the end: its tail sounds at the loop's start, before
    // the first lead note would have any energy from a 10 ms attack alone.
    SoundRecipe tailOnly = r;
    tailOnly.sequence.tracks = {r.sequence.tracks[1]};
    for (int& note : tailOnly.sequence.tracks[0].notes)
        note = -1;
    // The last step is now the sole note, so energy in the first 2000 samples (45 ms) can only be
    // its wrapped tail.
    tailOnly.sequence.tracks[0].notes.back() = 43;
    AudioClip wrapped = Synth::Build(tailOnly);
    EXPECT_GT(Rms(wrapped.samples, 0, 2000), 100.0);
}

TEST(Synth, BadRecipesGiveBoundedClips) {
    SoundRecipe r;
    // Without a cap this layer would need about 4.4e13 samples.
    r.layers.push_back({SynthVoice{}, 0.0f, 1e9f});
    EXPECT_LE(Synth::Build(r).DurationSeconds(), 120.5f);
    SoundRecipe empty;
    EXPECT_TRUE(Synth::Build(empty).samples.empty());
    SoundRecipe noTempo = MelodyLoopRecipe();
    // A step's length is found by dividing by the tempo, so zero has to be caught; the result is
    // an empty clip.
    noTempo.sequence.tempoBpm = 0.0f;
    EXPECT_TRUE(Synth::Build(noTempo).samples.empty());
}

}  // namespace
}  // namespace engine
