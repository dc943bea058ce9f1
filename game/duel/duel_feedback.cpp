#include "game/duel/duel_feedback.h"

#include "game/foundation/data_manager.h"

namespace parabola {
namespace {
DuelFeedback* installed = nullptr;

// The run's sink: achievements go to the hub's profile; sounds are remembered (a bounded few)
// until the audio service plays them.
class RunFeedback : public RecordingDuelFeedback {
  public:
    void PlaySound(std::string_view clip) override {
        if (sounds.size() >= 64) sounds.erase(sounds.begin());
        RecordingDuelFeedback::PlaySound(clip);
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
