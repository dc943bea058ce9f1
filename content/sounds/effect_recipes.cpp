// Effects: shots (a release), impacts and blasts per hero, the match cues, UI clicks and
// stings, birds, and every hero's intro and being-hit voice.
#include <utility>

#include "content/sounds/game_sound_recipes.h"
#include "content/sounds/sound_kit.h"

namespace parabola {
namespace {

using namespace sounds;
using engine::FilterKind;
using engine::SoundRecipe;
using engine::Waveform;

// Voices are low-passed well below 5 kHz, so half the usual rate loses nothing audible and
// halves what they cost to build at start-up.
constexpr int kVoiceRate = 22050;

GameSoundEntry One(SoundRecipe r) {
    std::string name = r.name;
    return {name, {std::move(r)}};
}

// ---- shots ------------------------------------------------------------------------------

SoundRecipe ShotSound(const std::string& name, uint32_t seed, float pitch, float air) {
    SoundRecipe r = Recipe(name, seed, 0.6f);
    Release(r, pitch, air);
    return r;
}

std::vector<GameSoundEntry> Shots() {
    std::vector<GameSoundEntry> out;
    out.push_back(One(ShotSound("PlayerArcherFire", 101, 330.0f, 3200.0f)));
    {  // a shield flung: a lower twang and a metallic ring
        SoundRecipe r = ShotSound("PlayerCapFire", 102, 220.0f, 2400.0f);
        Add(r, Tone(Waveform::Sine, 1250.0f, 1180.0f, 0.25f, {0.001f, 0.25f, 0.0f, 0.1f}), 0.0f,
            0.25f);
        out.push_back(One(r));
    }
    {  // a bat-shaped blade: a dark swish
        SoundRecipe r = ShotSound("PlayerBatFire", 103, 260.0f, 1600.0f);
        out.push_back(One(r));
    }
    out.push_back(One(ShotSound("PlayerPanFire", 104, 294.0f, 2800.0f)));
    {  // a mallet swung: lighter pluck, a springy rise
        SoundRecipe r = ShotSound("PlayerHarlyQueenFire", 105, 392.0f, 3600.0f);
        Add(r, Tone(Waveform::Triangle, 600.0f, 900.0f, 0.3f, {0.005f, 0.06f, 0.0f, 0.04f}), 0.02f,
            0.06f);
        out.push_back(One(r));
    }
    {  // a bomb lobbed: a hollow pop
        SoundRecipe r = ShotSound("PlayerJorkerFire", 106, 247.0f, 2000.0f);
        Add(r, Tone(Waveform::Sine, 420.0f, 180.0f, 0.7f, {0.001f, 0.05f, 0.0f, 0.03f}), 0.0f,
            0.05f);
        out.push_back(One(r));
    }
    {  // a repulsor: a release with a bright zap sweeping down
        SoundRecipe r = ShotSound("PlayerIronFire", 107, 350.0f, 4200.0f);
        Add(r,
            Filtered(Tone(Waveform::Square, 1800.0f, 500.0f, 0.25f, {0.002f, 0.1f, 0.2f, 0.05f}),
                     FilterKind::LowPass, 3000.0f),
            0.0f, 0.12f);
        out.push_back(One(r));
    }
    {  // a claw swipe: airy and quick
        SoundRecipe r = ShotSound("PlayerWolfFire", 108, 200.0f, 5000.0f);
        out.push_back(One(r));
    }
    {  // cards thrown: a flick with a papery tick
        SoundRecipe r = ShotSound("PlayerTFFire", 109, 440.0f, 5200.0f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.5f, {0.001f, 0.01f, 0.0f, 0.01f}),
                     FilterKind::HighPass, 4000.0f),
            0.03f, 0.01f);
        out.push_back(One(r));
    }
    {  // a hammer hurled: low and heavy
        SoundRecipe r = ShotSound("PlayerThorFire", 110, 150.0f, 1800.0f);
        Add(r, Tone(Waveform::Sine, 90.0f, 60.0f, 0.6f, {0.005f, 0.12f, 0.2f, 0.08f}), 0.0f, 0.12f);
        out.push_back(One(r));
    }
    {  // a tendril lash: a wet, falling snap
        SoundRecipe r = ShotSound("PlayerVenomFire", 111, 185.0f, 2600.0f);
        Add(r,
            Filtered(Tone(Waveform::Saw, 300.0f, 120.0f, 0.35f, {0.002f, 0.08f, 0.1f, 0.05f}),
                     FilterKind::LowPass, 900.0f),
            0.0f, 0.1f);
        out.push_back(One(r));
    }
    {  // the string drawn back: a creak that rises under the hand
        SoundRecipe r = Recipe("PlayerArcherDragArrow", 112, 0.6f);
        Add(r,
            Filtered(Tone(Waveform::Saw, 70.0f, 110.0f, 0.8f, {0.05f, 0.1f, 0.8f, 0.1f}),
                     FilterKind::LowPass, 500.0f, 1400.0f),
            0.0f, 0.35f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.25f, {0.05f, 0.1f, 0.6f, 0.1f}),
                     FilterKind::HighPass, 2500.0f),
            0.0f, 0.35f);
        out.push_back(One(r));
    }
    return out;
}

// ---- impacts and blasts -------------------------------------------------------------------

std::vector<GameSoundEntry> Impacts() {
    std::vector<GameSoundEntry> out;
    {  // an arrow sinking in: a thud with a woody knock
        SoundRecipe a = Recipe("PlayerArcherOnTarget", 201, 0.65f);
        Thump(a, 170.0f, 1.0f);
        Add(a, Tone(Waveform::Triangle, 620.0f, 480.0f, 0.3f, {0.001f, 0.03f, 0.0f, 0.02f}), 0.0f,
            0.03f);
        SoundRecipe b = a;
        b.seed = 202;
        b.layers[0].voice.frequency = 150.0f;
        out.push_back({"PlayerArcherOnTarget", {a, b}});
    }
    {  // a spear: a deeper thud and a ring
        SoundRecipe r = Recipe("PlayerPanOnTarget", 203, 0.65f);
        Thump(r, 130.0f, 1.2f);
        Add(r, Tone(Waveform::Sine, 880.0f, 860.0f, 0.2f, {0.001f, 0.2f, 0.0f, 0.1f}), 0.0f, 0.2f);
        out.push_back(One(r));
    }
    {  // claws landing: a thud and a scratch
        SoundRecipe r = Recipe("PlayerWoftOntarget", 204, 0.65f);
        Thump(r, 160.0f, 0.9f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.7f, {0.005f, 0.1f, 0.3f, 0.08f}),
                     FilterKind::HighPass, 1800.0f, 5000.0f),
            0.02f, 0.15f);
        out.push_back(One(r));
    }
    {  // an electric field: a buzzing hum with crackles on top
        SoundRecipe r = Recipe("PlayerThorEletric", 205, 0.6f);
        Add(r,
            Filtered(Tone(Waveform::Square, 110.0f, 95.0f, 0.6f, {0.01f, 0.1f, 0.7f, 0.2f}),
                     FilterKind::HighPass, 300.0f),
            0.0f, 0.6f);
        for (int i = 0; i < 6; ++i)
            Add(r,
                Filtered(Tone(Waveform::Noise, 0, 0, 0.8f, {0.001f, 0.02f, 0.0f, 0.02f}),
                         FilterKind::HighPass, 3500.0f),
                0.03f + 0.11f * float(i) + 0.02f * float(i % 2), 0.02f);
        out.push_back(One(r));
    }
    struct BlastSpec {
        const char* name;
        uint32_t seed;
        float length, brightness, boom;
    };
    const BlastSpec blasts[] = {
        {"PlayerCapExplosion", 211, 0.55f, 3000.0f, 110.0f},
        {"PlayerBatExplosion", 212, 0.8f, 2200.0f, 80.0f},
        {"PlayerHarlyQueenExplosion", 213, 0.6f, 4200.0f, 130.0f},
        {"PlayerIronExplosion", 214, 0.9f, 3600.0f, 70.0f},
        {"PlayerJorkerExplotion", 215, 1.0f, 2800.0f, 60.0f},
        {"PlayerVenomExplosion", 216, 0.75f, 1800.0f, 75.0f},
        {"PlayerTFExplosion", 217, 0.6f, 5000.0f, 120.0f},
    };
    for (const BlastSpec& b : blasts) {
        SoundRecipe r = Recipe(b.name, b.seed, 0.5f);
        r.sampleRate = kVoiceRate;  // a roar lives below 5 kHz; half the rate, half the cost
        Blast(r, b.length, b.brightness, b.boom);
        out.push_back(One(r));
    }
    // A few touches so the blasts are told apart.
    auto find = [&](const char* name) -> SoundRecipe& {
        for (auto& e : out)
            if (e.name == name) return e.variants[0];
        return out[0].variants[0];
    };
    {  // confetti pop on top of the mallet's blast
        SoundRecipe& r = find("PlayerHarlyQueenExplosion");
        Chime(r, Midi(84), 0.05f, 0.3f, 0.25f);
        Chime(r, Midi(88), 0.12f, 0.3f, 0.2f);
    }
    {  // the card burst glitters
        SoundRecipe& r = find("PlayerTFExplosion");
        Chime(r, Midi(91), 0.04f, 0.25f, 0.2f);
    }
    {  // a rocket's double bang; two blasts need the headroom of one
        SoundRecipe& r = find("PlayerIronExplosion");
        Blast(r, 0.5f, 2500.0f, 90.0f, 0.12f);
        r.gain = 0.45f;
    }
    for (const char* loud :
         {"PlayerBatExplosion", "PlayerHarlyQueenExplosion", "PlayerTFExplosion"})
        find(loud).gain = 0.5f;
    return out;
}

// ---- match cues, UI and birds -------------------------------------------------------------

std::vector<GameSoundEntry> Cues() {
    std::vector<GameSoundEntry> out;
    {  // a head shot: a hard crack and a high bell that cannot be mistaken
        SoundRecipe r = Recipe("InGameHeadShot", 301, 0.5f);
        Thump(r, 220.0f, 1.4f);
        Chime(r, Midi(88), 0.0f, 0.7f, 0.7f);
        Chime(r, Midi(95), 0.06f, 0.6f, 0.5f);
        out.push_back(One(r));
    }
    {  // bullseye: a quick rising arpeggio
        SoundRecipe r = Recipe("InGameBullseyes", 302, 0.7f);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            Chime(r, Midi(notes[i]), 0.07f * float(i), 0.35f, 0.5f);
        out.push_back(One(r));
    }
    {  // your turn: two soft notes up
        SoundRecipe r = Recipe("InGameYourTurn", 303, 0.6f);
        Chime(r, Midi(74), 0.0f, 0.3f);
        Chime(r, Midi(81), 0.12f, 0.4f);
        out.push_back(One(r));
    }
    {  // the final fall: a heavy splat
        SoundRecipe r = Recipe("InGameBloodEndGame", 304, 0.5f);
        Thump(r, 110.0f, 1.5f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 1.0f, {0.003f, 0.15f, 0.2f, 0.15f}),
                     FilterKind::LowPass, 2200.0f, 300.0f),
            0.0f, 0.25f);
        Thump(r, 90.0f, 0.8f, 0.18f);
        out.push_back(One(r));
    }
    {
        SoundRecipe r = Recipe("UITouch", 311, 0.55f);
        Add(r, Tone(Waveform::Sine, 1100.0f, 700.0f, 1.0f, {0.001f, 0.025f, 0.0f, 0.015f}), 0.0f,
            0.025f);
        out.push_back(One(r));
    }
    {
        SoundRecipe r = Recipe("SoundButton", 312, 0.6f);
        Add(r, Tone(Waveform::Triangle, 500.0f, 950.0f, 1.0f, {0.002f, 0.04f, 0.1f, 0.03f}), 0.0f,
            0.045f);
        out.push_back(One(r));
    }
    {  // coins counted in: a bright double sparkle
        SoundRecipe r = Recipe("UIComplete", 313, 0.6f);
        Chime(r, Midi(88), 0.0f, 0.2f, 0.5f);
        Chime(r, Midi(93), 0.07f, 0.35f, 0.5f);
        out.push_back(One(r));
    }
    {  // a purchase: a drawer sliding and two bells
        SoundRecipe r = Recipe("UIPurchase", 314, 0.6f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.6f, {0.01f, 0.06f, 0.2f, 0.05f}),
                     FilterKind::LowPass, 1200.0f, 3500.0f),
            0.0f, 0.08f);
        Chime(r, Midi(84), 0.08f, 0.3f);
        Chime(r, Midi(91), 0.16f, 0.45f);
        out.push_back(One(r));
    }
    {  // the hero chosen: a rising swish into a chord
        SoundRecipe r = Recipe("UiConformCharacter", 315, 0.55f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.9f, {0.1f, 0.05f, 0.5f, 0.05f}),
                     FilterKind::LowPass, 400.0f, 5000.0f),
            0.0f, 0.2f);
        for (int n : {67, 71, 74, 79})
            Chime(r, Midi(n), 0.2f, 0.6f, 0.35f);
        out.push_back(One(r));
    }
    {  // a win: a short major fanfare
        SoundRecipe r = Recipe("UIWin", 316, 0.5f);
        r.sequence.tempoBpm = 150.0f;
        r.sequence.stepsPerBeat = 2;
        engine::SequenceTrack lead;
        lead.instrument = Tone(Waveform::Square, 440.0f, 0, 0.6f, {0.005f, 0.08f, 0.6f, 0.12f});
        lead.instrument.duty = 0.3f;
        lead.notes = {72, 76, 79, 84, -1, 84, 84, -1, -1, -1};  // rests: room for the tails
        lead.hold = 0.8f;
        engine::SequenceTrack low;
        low.instrument = Tone(Waveform::Triangle, 220.0f, 0, 0.7f, {0.005f, 0.1f, 0.6f, 0.15f});
        low.notes = {48, -1, 55, -1, 60, -1, 60, -1};
        low.hold = 1.8f;
        r.sequence.tracks = {lead, low};
        out.push_back(One(r));
    }
    {  // a loss: a slow falling minor line
        SoundRecipe r = Recipe("UiYouLose", 317, 0.5f);
        r.sequence.tempoBpm = 96.0f;
        r.sequence.stepsPerBeat = 2;
        engine::SequenceTrack lead;
        lead.instrument = Tone(Waveform::Triangle, 440.0f, 415.0f, 0.8f, {0.01f, 0.1f, 0.6f, 0.2f});
        lead.notes = {67, 66, 65, 60, -1, -1};
        lead.hold = 0.9f;
        r.sequence.tracks = {lead};
        out.push_back(One(r));
    }
    {  // a bird hit: a squawk
        SoundRecipe r = Recipe("BirdDie1", 321, 0.6f);
        Add(r,
            Filtered(Tone(Waveform::Square, 1500.0f, 800.0f, 0.8f, {0.003f, 0.05f, 0.5f, 0.04f}),
                     FilterKind::LowPass, 3500.0f),
            0.0f, 0.09f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.4f, {0.001f, 0.06f, 0.0f, 0.05f}),
                     FilterKind::HighPass, 2000.0f),
            0.02f, 0.06f);
        out.push_back(One(r));
    }
    {  // a bird hit: a startled double chirp
        SoundRecipe r = Recipe("BirdDie2", 322, 0.6f);
        for (int i = 0; i < 2; ++i)
            Add(r, Tone(Waveform::Sine, 2400.0f, 3400.0f, 0.9f, {0.002f, 0.03f, 0.4f, 0.02f}),
                0.07f * float(i), 0.04f);
        Add(r,
            Filtered(Tone(Waveform::Noise, 0, 0, 0.4f, {0.001f, 0.08f, 0.0f, 0.05f}),
                     FilterKind::HighPass, 2500.0f),
            0.1f, 0.05f);
        out.push_back(One(r));
    }
    return out;
}

// ---- voices -------------------------------------------------------------------------------

struct VoiceSpec {
    const char* intro;     // the name of the intro voice
    const char* beingHit;  // nullptr for a hero without one
    float pitch;           // Hz
    Waveform wave;
    int syllables;  // of the intro
    float contour;  // pitch ratio across each intro syllable
    float vowel;    // low-pass cutoff: a darker or brighter vowel
};

// One short syllable group per hero: a call ("hah!", "hey-ya", "ha-ha-ha") in their register.
SoundRecipe IntroVoice(const VoiceSpec& v, uint32_t seed, float shift) {
    SoundRecipe r = Recipe(v.intro, seed, 0.6f);
    r.sampleRate = kVoiceRate;
    float at = 0.0f;
    for (int i = 0; i < v.syllables; ++i) {
        bool last = i == v.syllables - 1;
        float len = last ? 0.22f : 0.11f;
        float rise = last ? v.contour : 1.0f + (v.contour - 1.0f) * 0.3f;
        Syllable(r, v.pitch * shift * (1.0f + 0.06f * float(i)), rise, len, v.vowel,
                 v.vowel * (last ? 1.8f : 1.3f), at, v.wave);
        at += len + 0.05f;
    }
    return r;
}

// A grunt: a pushed-out syllable that falls and closes.
SoundRecipe HitVoice(const VoiceSpec& v, uint32_t seed, float shift) {
    SoundRecipe r = Recipe(v.beingHit, seed, 0.6f);
    r.sampleRate = kVoiceRate;
    Syllable(r, v.pitch * 1.15f * shift, 0.7f, 0.14f, v.vowel * 1.4f, v.vowel * 0.5f, 0.0f, v.wave);
    return r;
}

std::vector<GameSoundEntry> Voices() {
    using W = Waveform;
    const VoiceSpec voices[] = {
        {"Voice00Archer", "VoiceBeingHit00Archer", 180.0f, W::Saw, 2, 1.25f, 1500.0f},
        {"Voice01Captain", "VoiceBeingHit01Captain", 140.0f, W::Saw, 1, 0.85f, 1300.0f},
        {"Voice02BatMan", "VoiceBeingHit02BatMan", 105.0f, W::Saw, 1, 0.8f, 900.0f},
        {"Voice03Pantheon", "VoiceBeingHit03Pantheon", 125.0f, W::Square, 2, 0.9f, 1200.0f},
        {"Voice04HarlyQueen", "VoiceBeingHit04HarlyQueen", 320.0f, W::Saw, 3, 1.4f, 2600.0f},
        {"Voice05Joker", "VoiceBeingHit05Joker", 200.0f, W::Square, 3, 1.3f, 2000.0f},
        {"Voice06IronMan", "VoiceBeingHit06IronMan", 160.0f, W::Square, 2, 1.15f, 1700.0f},
        {"Voice07Wolf", "VoiceBeingHit07Wolf", 95.0f, W::Saw, 1, 1.5f, 1100.0f},
        {"Voice08TF", nullptr, 170.0f, W::Saw, 2, 1.2f, 1800.0f},
        {"Voice09Thor", "VoiceBeingHit09Thor", 110.0f, W::Saw, 1, 0.75f, 1000.0f},
        {"Voice10Venom", "VoiceBeingHit10Venom", 80.0f, W::Square, 2, 0.7f, 800.0f},
        {"Voice11BlackPanther", nullptr, 130.0f, W::Saw, 1, 1.1f, 1200.0f},
        {"Voice12Deadpool", nullptr, 190.0f, W::Square, 3, 1.35f, 1900.0f},
        {"Voice14Cell", nullptr, 150.0f, W::Square, 2, 0.85f, 1400.0f},
        {"Voice15Songoku", nullptr, 210.0f, W::Saw, 2, 1.45f, 2200.0f},
        {"Voice16Frieza", nullptr, 260.0f, W::Square, 1, 0.8f, 1600.0f},
    };
    std::vector<GameSoundEntry> out;
    uint32_t seed = 401;
    for (const VoiceSpec& v : voices) {
        // One intro each (heard once a match); two grunts, which repeat within a match.
        out.push_back({v.intro, {IntroVoice(v, seed, 1.0f)}});
        seed += 2;
        if (v.beingHit)
            out.push_back({v.beingHit, {HitVoice(v, seed, 1.0f), HitVoice(v, seed + 1, 0.92f)}});
        seed += 2;
    }
    return out;
}

}  // namespace

std::vector<GameSoundEntry> GameEffectRecipes() {
    // The long stings and the hum carry little above 8 kHz: half the rate, half the cost.
    const std::string halfRate[] = {"UIWin", "UiYouLose", "UiConformCharacter", "PlayerThorEletric",
                                    "InGameBloodEndGame"};
    std::vector<GameSoundEntry> all;
    for (auto part : {Shots(), Impacts(), Cues(), Voices()})
        for (auto& e : part) {
            for (const std::string& name : halfRate)
                if (e.name == name)
                    for (SoundRecipe& r : e.variants)
                        r.sampleRate = kVoiceRate;
            all.push_back(std::move(e));
        }
    return all;
}

}  // namespace parabola
