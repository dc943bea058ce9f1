#include "game/duel/duel_feedback.h"

#include "game/hub/data_manager.h"
#include "game/services/audio_assistant.h"

namespace parabola {
namespace {
DuelFeedback* installed = nullptr;

// The run's sink: sounds and music go to the audio service, achievements to the hub's profile.
class RunFeedback : public DuelFeedback {
  public:
    void PlaySound(std::string_view clip) override { AudioAssistant::Shot(clip); }
    void PlayMusic(std::string_view clip, float /*volume*/) override {
        if (AudioAssistant::instance) AudioAssistant::instance->PlayMusic(std::string(clip));
    }
    void YouGetNewAchivement(int idAchivement) override {
        if (DataManager::instance) DataManager::instance->YouGetNewAchivement(idAchivement);
    }
};
}  // namespace

DuelFeedback& CurrentDuelFeedback() {
    static RunFeedback runFeedback;
    return installed ? *installed : runFeedback;
}

void InstallDuelFeedback(DuelFeedback* feedback) {
    installed = feedback;
}

}  // namespace parabola
