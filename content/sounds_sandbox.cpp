// "sounds": every effect of the game in turn, then each music loop for a while, naming on
// screen what is sounding. Plays through the real sound service, so the rules (volumes, the
// cross-fade) are heard as in the game.
#include <memory>
#include <string>

#include "content/services_sandboxes.h"
#include "content/sounds/game_audio.h"
#include "engine/app/sandbox.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer2d.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// Every music loop gets this same slot, whatever its own length.
constexpr float kMusicSeconds = 8.0f;

// Steps through the service's sound and track lists in an endless coroutine, updating the label
// just before each item plays.
class SoundsJukebox : public engine::Component {
  public:
    // Both pointers are borrowed and used without a null check, so they must be set before Start
    // runs and stay valid while the sequence does.
    AudioAssistant* audio = nullptr;
    engine::ShapeRenderer* label = nullptr;

  protected:
    void Start() override { StartSequence(PlayAll()); }

  private:
    // Clears the label first, so each call replaces the whole card. The index counts from zero but
    // is shown from one: index 0 of 12 lasting 1.5 seconds reads "1 / 12   1.50 s".
    void Show(const std::string& kind, const std::string& name, size_t index, size_t count,
              float seconds) {
        label->Clear();
        label->AddText(kind, {0.0f, 2.6f}, 0.55f, Color::Hex(0xB8C7D9), engine::TextAlign::Center);
        label->AddRoundedRect({-7.0f, -0.4f}, {7.0f, 1.6f}, 0.4f, Color::Hex(0xFFE98A));
        label->AddText(name, {0.0f, 0.25f}, 0.95f, Color::Hex(0x2B4A6F), engine::TextAlign::Center);
        char line[64];
        std::snprintf(line, sizeof line, "%zu / %zu   %.2f s", index + 1, count, double(seconds));
        label->AddText(line, {0.0f, -1.3f}, 0.45f, Color::Hex(0xFFFFFF), engine::TextAlign::Center);
    }

    engine::Sequence PlayAll() {
        for (;;) {
            // The count is read once per pass, so the sound list must not shrink while the effects
            // are playing.
            const size_t count = audio->sounds.size();
            for (size_t i = 0; i < count; ++i) {
                const Sound& s = audio->sounds[i];
                float length = 0.0f;
                // Shot is given only the name, not a variant, so the wait has to cover the longest
                // one. Variants of 0.5 and 0.8 seconds give a wait of 1.25 with the gap added.
                for (const auto& clip : s.clips)
                    length = std::max(length, clip->DurationSeconds());
                Show("effect", s.name, i, count, length);
                AudioAssistant::Shot(s.name);
                co_await engine::WaitRealtime{length + 0.45f};
            }
            for (size_t i = 0; i < audio->tracks.size(); ++i) {
                const MusicTrack& t = audio->tracks[i];
                Show("music", t.name, i, audio->tracks.size(), t.track->DurationSeconds());
                audio->PlayMusic(t.name, 0.3f, 0.0f);
                co_await engine::WaitRealtime{kMusicSeconds};
            }
            audio->PlayMusic("", 0.3f, 0.0f);
            // This wait also makes the endless loop yield when both lists are empty; without it
            // such a pass would never suspend.
            co_await engine::WaitRealtime{1.0f};
        }
    }
};

void BuildSounds(engine::Scene& scene) {
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->camera.size = 5.0f;
    camera->background = Color::Hex(0x22303F);

    engine::Object* service = scene.CreateObject("Audio");
    auto* audio = service->AddComponent<AudioAssistant>(engine::OpenAudioBackend(),
                                                        std::make_unique<MemoryKeyValueStore>());
    // The blocking loader is needed here: PlayAll reads the duration of every clip, and the
    // background loader starts with null ones.
    LoadGameAudio(*audio);
    audio->InitConstant();

    engine::Object* box = scene.CreateObject("Jukebox");
    auto* jukebox = box->AddComponent<SoundsJukebox>();
    jukebox->audio = audio;
    jukebox->label = box->AddComponent<engine::ShapeRenderer>();
    jukebox->label->orderInLayer = 5;
}

}  // namespace

// Only the function is handed over, so registering builds no scene and synthesises no audio.
void RegisterServicesSandboxes(engine::SandboxRegistry& registry) {
    registry.Register("sounds", "every game effect and music loop in turn, named on screen",
                      BuildSounds);
}

}  // namespace parabola
