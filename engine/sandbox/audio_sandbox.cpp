// "audio": plays every synthesised example clip in turn and shows which one is sounding.
#include <memory>

#include "engine/app/sandbox.h"
#include "engine/audio/clip_playlist.h"
#include "engine/audio/example_recipes.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/synth.h"
#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "engine/sandbox/sandboxes.h"
#include "engine/sandbox/stage.h"

namespace engine {
namespace {

// Builds the clips at start, then each frame advances the playlist and redraws the names from its
// current index.
class Jukebox : public Component {
  protected:
    void Start() override {
        backend_ = OpenAudioBackend();
        source_ = std::make_unique<AudioSource>(*backend_, SourceChannel::Effects);
        std::vector<AudioClipPtr> clips;
        for (const SoundRecipe& r : ExampleRecipes()) {
            clips.push_back(Synth::BuildShared(r));
            // Names are pushed in the same order as the clips, so the playlist's index also
            // selects the name.
            names_.push_back(r.name);
        }
        playlist_ = std::make_unique<ClipPlaylist>(*source_, std::move(clips), 0.4f, true);
        // BuildAudio puts the ShapeRenderer on this object; Update uses the pointer without a
        // check.
        list_ = gameObject()->GetComponent<ShapeRenderer>();
    }
    void Update() override {
        playlist_->Update(time().deltaTime);
        // The highlight moves between rows, so the whole list is rebuilt each frame; without the
        // clear, shapes would pile up.
        list_->Clear();
        for (size_t i = 0; i < names_.size(); ++i) {
            bool on = int(i) == playlist_->Current();
            // Rows run downwards one unit apart: index 0 sits at y 4.5 and index 3 at 1.5.
            Vec2 at{0.0f, 4.5f - 1.0f * float(i)};
            if (on)
                list_->AddRoundedRect(at + Vec2{-2.5f, -0.1f}, at + Vec2{2.5f, 0.75f}, 0.3f,
                                      Color::Hex(0xFFE98A));
            list_->AddText(names_[i], at, 0.6f, on ? Color::Hex(0x2B4A6F) : Color::Hex(0xFFFFFF),
                           TextAlign::Center, on ? Color{0, 0, 0, 0} : Color::Hex(0x2B4A6F));
        }
    }
    void OnDestroy() override {
        // Released in reverse order of creation, because the playlist was built on the source and
        // the source on the backend.
        playlist_.reset();
        source_.reset();
        backend_.reset();
    }

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::unique_ptr<AudioSource> source_;
    std::unique_ptr<ClipPlaylist> playlist_;
    std::vector<std::string> names_;
    ShapeRenderer* list_ = nullptr;
};

void BuildAudio(Scene& scene) {
    BuildSandboxStage(scene, "audio");
    Object* box = scene.CreateObject("Jukebox");
    box->AddComponent<ShapeRenderer>()->orderInLayer = 5;
    box->AddComponent<Jukebox>();
}

}  // namespace

void RegisterAudioSandbox(SandboxRegistry& registry) {
    registry.Register("audio", "every synthesised clip in turn", BuildAudio);
}

}  // namespace engine
