#include "game/duel/duel_feedback.h"

namespace parabola {
namespace {
DuelFeedback* installed = nullptr;

// Keeps the run's default sink from growing without bound.
class BoundedRecordingFeedback : public RecordingDuelFeedback {
  public:
    void PlaySound(std::string_view clip) override {
        if (sounds.size() >= 64) sounds.erase(sounds.begin());
        RecordingDuelFeedback::PlaySound(clip);
    }
};
}  // namespace

DuelFeedback& CurrentDuelFeedback() {
    static BoundedRecordingFeedback runFeedback;
    return installed ? *installed : runFeedback;
}

void InstallDuelFeedback(DuelFeedback* feedback) {
    installed = feedback;
}

}  // namespace parabola
