// The game's one sound service: a music source with cross-fades and an effect source whose
// sounds are played by name, a stored volume for each and two mutes. The data hub creates it
// once; everything else plays through the static Shot(name) and PlayMusic(name, ...).
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/services/key_value_store.h"
#include "game/ui/ui_hub.h"

namespace parabola {

struct MusicTrack {
    std::string name;
    engine::AudioClipPtr track;
};

struct Sound {
    std::string name;
    std::vector<engine::AudioClipPtr> clips;  // one is picked at random each time
};

// Everything the service plays, as built from the recipes.
struct AudioLibrary {
    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
};

class AudioAssistant : public engine::Component, public UiSoundPlayer {
    // First, so that they outlive the sources below.
    std::unique_ptr<engine::AudioBackend> ownedBackend_;
    std::unique_ptr<KeyValueStore> ownedStore_;

  public:
    static constexpr const char* KEY_MUSIC_VOLUME = "Music Volume";
    static constexpr const char* KEY_SFX_VOLUME = "SFX Volume";
    static constexpr const char* kKeyMusicMute = "music_mute";
    static constexpr const char* kKeyQuietMode = "quite_mod";
    static constexpr float kDefaultMusicVolume = 0.4f;  // DataConfig::MUSICBG_VOLUME_MAX
    static constexpr float kDefaultSfxVolume = 1.0f;

    static AudioAssistant* instance;
    // Names played within the last few frames; the same effect asked for again is dropped.
    static std::vector<std::string> mixBuffer;
    static constexpr float mixBufferClearDelay = 0.05f;
    static constexpr float timeUnScaleDentaTime = 0.02f;  // counted per frame by our sequences

    // The backend and the store must outlive the service.
    AudioAssistant(engine::AudioBackend& backend, KeyValueStore& store);
    // Keeps the backend and the store for its own life (sandboxes, tools).
    AudioAssistant(std::unique_ptr<engine::AudioBackend> backend,
                   std::unique_ptr<KeyValueStore> store);

    std::unique_ptr<engine::AudioSource> music;
    std::unique_ptr<engine::AudioSource> sfx;
    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
    bool mute = false;        // music muted (restored at start-up)
    bool quiet_mode = false;  // effects muted (restored at start-up)
    std::string currentTrack;

    // Start-up, once, by the data hub: becomes the instance (a duplicate destroys its
    // object), applies the stored volumes and both mutes, starts the mix buffer.
    void InitConstant();

    static void Shot(std::string_view clip);
    void PlayMusic(const std::string& trackName, float delay = 0.3f,
                   float delayStartFadeOut = 0.0f);
    // A new cross-fade replaces the one still running.
    void CrossFade(engine::AudioClipPtr to, float delay, float delayStartFadeOut);
    bool IsCrossFading() const;

    float musicVolume() const;
    void musicVolume(float v);
    float sfxVolume() const;
    void sfxVolume(float v);
    void ChangeMusicVolume(float v);
    void ChangeSFXVolume(float v);

    void MuteButton();
    void QuietButton();
    void Pause();
    void PlayAgain();

    const Sound* GetSoundByName(std::string_view name) const;

    // Takes the library's names and clip counts at once (every clip empty) and builds the clips
    // on a worker thread, so that the first frames do not wait for them. Until they are in,
    // effects asked for are skipped and the music asked for starts once it arrives. Choices
    // between variants are made the same way either way, so runs repeat exactly.
    void LoadInBackground(AudioLibrary outline, std::function<AudioLibrary()> build);
    bool LibraryPending() const { return pending_.valid(); }
    // Blocks until a library being built is in (tools and tests that need every sound).
    void WaitForLibrary();

    // The fade gain at counter c of a fade lasting delay: c / delay within [0, 1].
    static float FadeGain(float counter, float delay);

    void PlaySound(std::string_view name) override { Shot(name); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Sequence MixBufferLoop();
    engine::Sequence CrossFadeSteps(engine::AudioClipPtr to, float delay, float delayStartFadeOut);

    void AdoptLibrary();

    std::future<AudioLibrary> pending_;
    int pendingTrack_ = -1;  // the track picked while its clip was still being built
    float pendingMusicDelay_ = 0.3f;
    KeyValueStore* store_;
    engine::SequenceId fade_;
    bool initialised_ = false;
};

}  // namespace parabola
