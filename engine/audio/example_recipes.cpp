/*
 * Builds four recipes as plain data, from layers or, for the melody, a note sequence. Nothing
 * sounds until the synthesiser renders them.
 */
#include "engine/audio/example_recipes.h"

namespace engine {

SoundRecipe ClickRecipe() {
    SoundRecipe r;
    r.name = "click";
    SynthVoice tick;
    tick.wave = Waveform::Square;
    tick.frequency = 1800.0f;
    tick.frequencyEnd = 900.0f;
    // With no sustain the tick is silent after 0.001 + 0.015 = 0.016 s, inside its 0.02 s hold, so
    // the release has nothing left to fade.
    tick.envelope = {0.001f, 0.015f, 0.0f, 0.01f};
    tick.filter = FilterKind::HighPass;
    tick.cutoff = 600.0f;
    r.layers.push_back({tick, 0.0f, 0.02f});
    return r;
}

SoundRecipe WhooshRecipe() {
    SoundRecipe r;
    r.name = "whoosh";
    r.seed = 7;
    SynthVoice air;
    air.wave = Waveform::Noise;
    // Attack and decay end at 0.27 s, just before the 0.3 s hold does; the release then carries
    // the sound to 0.45 s.
    air.envelope = {0.12f, 0.15f, 0.4f, 0.15f};
    air.filter = FilterKind::LowPass;
    air.cutoff = 300.0f;
    air.cutoffEnd = 4000.0f;  // the rising cutoff is the rush of air
    air.gain = 1.6f;
    r.layers.push_back({air, 0.0f, 0.3f});
    return r;
}

SoundRecipe ThudRecipe() {
    SoundRecipe r;
    r.name = "thud";
    r.seed = 11;
    SynthVoice body;
    body.frequency = 140.0f;
    body.frequencyEnd = 45.0f;
    body.envelope = {0.002f, 0.12f, 0.2f, 0.1f};
    SynthVoice impact;
    impact.wave = Waveform::Noise;
    impact.envelope = {0.001f, 0.03f, 0.0f, 0.02f};
    impact.filter = FilterKind::LowPass;
    impact.cutoff = 900.0f;
    impact.gain = 0.6f;
    r.layers.push_back({body, 0.0f, 0.15f});
    r.layers.push_back({impact, 0.0f, 0.03f});
    return r;
}

SoundRecipe MelodyLoopRecipe() {
    SoundRecipe r;
    r.name = "melody_loop";
    r.loop = true;
    r.gain = 0.5f;
    r.sequence.tempoBpm = 112.0f;
    // A step lasts 60 / 112 / 2, about 0.268 s, so the sixteen steps loop every 4.29 s or so.
    r.sequence.stepsPerBeat = 2;
    SequenceTrack lead;
    lead.instrument.wave = Waveform::Triangle;
    lead.instrument.envelope = {0.01f, 0.08f, 0.5f, 0.12f};
    lead.notes = {72, 76, 79, 76, 74, -1, 71, 74, 72, 76, 79, 84, 83, -1, 79, -1};
    SequenceTrack bass;
    bass.instrument.wave = Waveform::Square;
    bass.instrument.duty = 0.25f;
    bass.instrument.gain = 0.35f;
    bass.instrument.filter = FilterKind::LowPass;
    bass.instrument.cutoff = 700.0f;
    // Holds past one step, so each bass note rings on into the rest that follows it.
    bass.hold = 1.6f;
    // Keep as many steps as the lead has: the longest track sets the loop's length, and a shorter
    // one falls silent until the loop restarts.
    bass.notes = {48, -1, -1, -1, 43, -1, -1, -1, 45, -1, -1, -1, 43, -1, -1, -1};
    r.sequence.tracks = {lead, bass};
    return r;
}

std::vector<SoundRecipe> ExampleRecipes() {
    return {ClickRecipe(), WhooshRecipe(), ThudRecipe(), MelodyLoopRecipe()};
}

}  // namespace engine
