/*
 * Maps the two sources onto mixer channels: a fixed one each for the main clips, and a shared pool
 * for one-shots. Both kinds of playback fetch their sound from the chunk cache, which converts a
 * clip on first use. The source and scale noted for each one-shot let later stop, pause and volume
 * calls find it again.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Indexed by SourceChannel, so the order must follow that enum.
constexpr int kMainChannel[2] = {0, 1};

// Rounds to the mixer's 0..128 steps: 0.7 gives 89.6 + 0.5, cut to 90.
int MixVolume(float v) {
    return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        // Undoes the successful init above, since no backend will exist whose destructor could do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(2);  // the two main clips never lose their channel to a one-shot
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    // Zero would mean Music, so unused channels are marked with -1.
    for (int c = 0; c < kChannels; ++c)
        backend->oneShotSource_[c] = -1;
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_)
        Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns null for a missing or empty clip and for a failed conversion. Failures are not cached,
// so the next request tries again.
Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip) {
    if (!clip || clip->samples.empty()) return nullptr;
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    std::vector<uint8_t> wav = EncodeWav(*clip);
    // The mixer decodes into its own buffer and the final 1 closes the stream, so wav may go out
    // of scope afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) {
        Log::Warning("audio: cannot convert clip " + clip->name + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

template <typename F>
void SdlAudioBackend::ForEachChannelOf(SourceChannel source, F&& f) {
    f(kMainChannel[int(source)]);
    // An entry outlives its one-shot, so Mix_Playing filters out finished ones. It still reports
    // paused channels as playing, which lets Resume reach them.
    for (int c = 2; c < kChannels; ++c) {
        if (oneShotSource_[c] == int(source) && Mix_Playing(c)) f(c);
    }
}

void SdlAudioBackend::Play(SourceChannel source, const AudioClipPtr& clip, bool loop,
                           float volume) {
    int channel = kMainChannel[int(source)];
    volume_[int(source)] = volume;
    // Halting first means a clip that yields no chunk still silences the previous one.
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioBackend::PlayOneShot(SourceChannel source, const AudioClipPtr& clip, float scale) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // Takes a free channel outside the two reserved ones, so at most 14 one-shots sound together.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every one-shot channel is busy: drop this one
    oneShotSource_[channel] = int(source);
    oneShotScale_[channel] = scale;
    // The channel is known only once it has started, and may still hold an earlier one-shot's
    // level.
    Mix_Volume(channel, MixVolume(volume_[int(source)] * scale));
}

void SdlAudioBackend::Stop(SourceChannel source) {
    ForEachChannelOf(source, [](int c) { Mix_HaltChannel(c); });
}

void SdlAudioBackend::Pause(SourceChannel source) {
    ForEachChannelOf(source, [](int c) { Mix_Pause(c); });
}

void SdlAudioBackend::Resume(SourceChannel source) {
    ForEachChannelOf(source, [](int c) { Mix_Resume(c); });
}

void SdlAudioBackend::SetVolume(SourceChannel source, float volume) {
    volume_[int(source)] = volume;
    int main = kMainChannel[int(source)];
    ForEachChannelOf(source, [&](int c) {
        Mix_Volume(c, MixVolume(c == main ? volume : volume * oneShotScale_[c]));
    });
}

bool SdlAudioBackend::IsPlaying(SourceChannel source) const {
    int channel = kMainChannel[int(source)];
    // A paused channel still counts as playing to the mixer, hence the second test.
    return Mix_Playing(channel) && !Mix_Paused(channel);
}

void UseHeadlessAudioDriver() {
    // A normal-priority hint: an SDL_AUDIODRIVER in the environment still wins.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

// Never returns null, so callers need no separate path for a machine without sound.
std::unique_ptr<AudioBackend> OpenAudioBackend() {
    std::string error;
    if (auto sdl = SdlAudioBackend::Open(&error)) return sdl;
    Log::Warning("audio: no audio device (" + error + "); running silently");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
