/*
 * Plays the game's music and sound effects through two sources, with the volumes and mutes kept in
 * a key-value store. InitConstant makes one object the shared instance and must run before Shot
 * can play anything. The library may be built on another thread; Update takes it over when it is
 * ready and starts the music asked for in the meantime. Track changes run as one sequence, which
 * fades the old clip out and the new one in.
 */
#include "game/services/audio_assistant.h"

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace parabola {

AudioAssistant* AudioAssistant::instance = nullptr;
std::vector<std::string> AudioAssistant::mixBuffer;

// The backend and the store are borrowed here and have to outlive this object.
AudioAssistant::AudioAssistant(engine::AudioBackend& backend, KeyValueStore& store)
    : music(std::make_unique<engine::AudioSource>(backend, engine::SourceChannel::Music)),
      sfx(std::make_unique<engine::AudioSource>(backend, engine::SourceChannel::Effects)),
      store_(&store) {
    music->SetLoop(true);
}

// Hands both objects to the first constructor by reference, then takes ownership. Moving a
// unique_ptr does not move what it points to, so those references stay valid. Neither pointer may
// be null.
AudioAssistant::AudioAssistant(std::unique_ptr<engine::AudioBackend> backend,
                               std::unique_ptr<KeyValueStore> store)
    : AudioAssistant(*backend, *store) {
    ownedBackend_ = std::move(backend);
    ownedStore_ = std::move(store);
}

// A second assistant destroys its own object and leaves the first in charge. A repeated call on
// the first does nothing, so the buffer loop is not started twice.
void AudioAssistant::InitConstant() {
    if (instance && instance != this) {
        gameObject()->scene()->Destroy(gameObject());
        return;
    }
    if (initialised_) return;
    initialised_ = true;
    instance = this;
    UiSoundPlayer::instance = this;
    mixBuffer.clear();

    // Reads the stored volume, writes it back and applies it, so the first start puts the defaults
    // in the store.
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    StartSequence(MixBufferLoop());

    quiet_mode = store_->GetInt(kKeyQuietMode, 0) == 1;
    sfx->SetMute(quiet_mode);
    // The two mutes are the one stored choice the settings and the match HUD both show and
    // switch, so the music mute comes back with a start too.
    mute = store_->GetInt(kKeyMusicMute, 0) == 1;
    music->SetMute(mute);
}

void AudioAssistant::OnDestroy() {
    // A duplicate that InitConstant destroyed also ends up here, and must not clear the state of
    // the live instance.
    if (instance != this) return;
    instance = nullptr;
    if (UiSoundPlayer::instance == this) UiSoundPlayer::instance = nullptr;
    mixBuffer.clear();
    music->Stop();
    sfx->Stop();
}

engine::Sequence AudioAssistant::MixBufferLoop() {
    // Counted per frame, not per second, so the buffer empties every third frame at any rate.
    float counter = 0.0f;
    for (;;) {
        co_await engine::NextFrame{};
        counter += timeUnScaleDentaTime;
        if (counter >= mixBufferClearDelay) {
            mixBuffer.clear();
            counter = 0.0f;
        }
    }
}

// Picks one of the sound's clips at random. A name still in mixBuffer is dropped, so ten equal
// shots in one frame are heard once, not as one loud stack. An unknown name, or a sound without
// clips, is silent and does not enter the buffer.
void AudioAssistant::Shot(std::string_view clip) {
    AudioAssistant* self = instance;
    if (!self) return;
    const Sound* sound = self->GetSoundByName(clip);
    if (!sound || sound->clips.empty()) return;
    if (std::find(mixBuffer.begin(), mixBuffer.end(), clip) != mixBuffer.end()) return;
    mixBuffer.emplace_back(clip);
    int pick = engine::Engine::Current().audioRandom.Range(0, int(sound->clips.size()));
    self->sfx->PlayOneShot(sound->clips[size_t(pick)], 1.0f);
}

const Sound* AudioAssistant::GetSoundByName(std::string_view name) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

// The outline gives names and slots at once, so lookups work while the clips are being built. The
// build function runs on another thread and should only return its result, not touch this object.
// Calling this again during a build can block until the earlier one ends, because a std::async
// future waits when it is replaced.
void AudioAssistant::LoadInBackground(AudioLibrary outline, std::function<AudioLibrary()> build) {
    tracks = std::move(outline.tracks);
    sounds = std::move(outline.sounds);
    pending_ = std::async(std::launch::async, std::move(build));
}

// Blocks until the build is done; returns at once when none is pending.
void AudioAssistant::WaitForLibrary() {
    if (pending_.valid()) AdoptLibrary();
}

void AudioAssistant::AdoptLibrary() {
    // get() leaves pending_ invalid, so each build is adopted once and PlayMusic stops postponing
    // tracks. An exception thrown by the build comes out here.
    AudioLibrary built = pending_.get();
    // Same recipes, same order: only the clips are filled in.
    for (size_t i = 0; i < tracks.size() && i < built.tracks.size(); ++i)
        tracks[i].track = std::move(built.tracks[i].track);
    for (size_t i = 0; i < sounds.size() && i < built.sounds.size(); ++i)
        for (size_t k = 0; k < sounds[i].clips.size() && k < built.sounds[i].clips.size(); ++k)
            sounds[i].clips[k] = std::move(built.sounds[i].clips[k]);
    if (pendingTrack_ >= 0 && size_t(pendingTrack_) < tracks.size())
        CrossFade(tracks[size_t(pendingTrack_)].track, pendingMusicDelay_, 0.0f);
    pendingTrack_ = -1;
}

void AudioAssistant::Update() {
    // A wait of zero only asks whether the build is finished, so the frame is not held up.
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        AdoptLibrary();
}

// An empty name fades to silence. When several tracks share the name, one is drawn at random.
void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    engine::AudioClipPtr picked;
    if (!trackName.empty()) {
        std::vector<const MusicTrack*> named;
        for (const MusicTrack& t : tracks)
            if (t.name == trackName) named.push_back(&t);
        if (named.empty()) {
            // An unknown name would otherwise pick from nothing; keep what is playing.
            engine::Log::Warning("PlayMusic: no track named " + trackName);
            return;
        }
        currentTrack = trackName;
        const MusicTrack* chosen = named[size_t(audioRandom().Range(0, int(named.size())))];
        picked = chosen->track;
        if (!picked && pending_.valid()) {
            // Still being built: it starts when it is in.
            pendingTrack_ = int(chosen - tracks.data());
            pendingMusicDelay_ = delay;
            return;
        }
    }
    // Forgets a postponed track; otherwise it would start when the library arrives and replace
    // this newer choice.
    pendingTrack_ = -1;
    CrossFade(std::move(picked), delay, delayStartFadeOut);
}

void AudioAssistant::CrossFade(engine::AudioClipPtr to, float delay, float delayStartFadeOut) {
    // Two fades writing the volume at once would fight; the newer one wins.
    StopSequence(fade_);
    fade_ = StartSequence(CrossFadeSteps(std::move(to), delay, delayStartFadeOut));
}

bool AudioAssistant::IsCrossFading() const {
    return fade_ && gameObject()->sequences().IsRunning(fade_);
}

// The share of full volume after counter seconds of a fade: 0.5 of 2 gives 0.25. A delay of zero
// or less counts as finished, which also avoids dividing by zero.
float AudioAssistant::FadeGain(float counter, float delay) {
    if (delay <= 0.0f) return 1.0f;
    return std::clamp(counter / delay, 0.0f, 1.0f);
}

// Fades out for delay, swaps the clip, then fades in for delay, so a full change takes twice that
// plus the pause between. The stored volume is read at every step, so a change made during the
// fade takes effect.
engine::Sequence AudioAssistant::CrossFadeSteps(engine::AudioClipPtr to, float delay,
                                                float delayStartFadeOut) {
    if (music->clip() && music->IsPlaying()) {
        for (float c = delay; c > 0.0f; c -= timeUnScaleDentaTime) {
            music->SetVolume(FadeGain(c, delay) * musicVolume());
            co_await engine::NextFrame{};
        }
    }
    // Compared before SetClip, after which the two would always be equal. A clip that is asked for
    // again and still playing fades back in without starting over.
    const bool sameClip = music->clip() == to;
    music->SetClip(to);
    if (!to) {
        music->Stop();
        co_return;
    }
    // This pause falls after the old clip has faded out and before the new one starts.
    if (delayStartFadeOut > 0.0f) co_await engine::Wait{delayStartFadeOut};
    if (!sameClip || !music->IsPlaying()) {
        music->SetVolume(0.0f);
        music->SetLoop(true);
        music->Play();
    }
    for (float c = 0.0f; c < delay; c += timeUnScaleDentaTime) {
        music->SetVolume(FadeGain(c, delay) * musicVolume());
        co_await engine::NextFrame{};
    }
    // The loop ends without a step at full gain, and with a delay of zero it does not run at all,
    // so the final volume is set here.
    music->SetVolume(musicVolume());
}

float AudioAssistant::musicVolume() const {
    return store_->GetFloat(KEY_MUSIC_VOLUME, kDefaultMusicVolume);
}
// Stores the value without touching the source; ChangeMusicVolume does both.
void AudioAssistant::musicVolume(float v) {
    store_->SetFloat(KEY_MUSIC_VOLUME, v);
}
float AudioAssistant::sfxVolume() const {
    return store_->GetFloat(KEY_SFX_VOLUME, kDefaultSfxVolume);
}
void AudioAssistant::sfxVolume(float v) {
    store_->SetFloat(KEY_SFX_VOLUME, v);
}

void AudioAssistant::ChangeMusicVolume(float v) {
    musicVolume(v);
    music->SetVolume(musicVolume());
}

void AudioAssistant::ChangeSFXVolume(float v) {
    sfxVolume(v);
    sfx->SetVolume(sfxVolume());
}

// Mutes the music alone; QuietButton does the same for the effects. Both flush at once, so the
// choice survives a sudden end of the game.
void AudioAssistant::MuteButton() {
    mute = !mute;
    store_->SetInt(kKeyMusicMute, mute ? 1 : 0);
    store_->Flush();
    music->SetMute(mute);
}

void AudioAssistant::QuietButton() {
    quiet_mode = !quiet_mode;
    store_->SetInt(kKeyQuietMode, quiet_mode ? 1 : 0);
    store_->Flush();
    sfx->SetMute(quiet_mode);
}

// Acts on the music source only; effects that are playing go on.
void AudioAssistant::Pause() {
    music->Pause();
}
void AudioAssistant::PlayAgain() {
    music->Resume();
}

}  // namespace parabola
