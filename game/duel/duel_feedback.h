// What a match asks of services built elsewhere: playing a sound or music by name and granting
// an achievement. The run's sink plays through the audio service and grants through the hub
// (its profile counts the achievement); tests install a recording sink.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parabola {

class DuelFeedback {
  public:
    virtual ~DuelFeedback() = default;
    virtual void PlaySound(std::string_view clip) = 0;
    virtual void PlayMusic(std::string_view clip, float volume) = 0;
    // Adds one to the achievement's count (the hub's YouGetNewAchivement).
    virtual void YouGetNewAchivement(int idAchivement) = 0;
};

// Records every request; plays and grants nothing.
class RecordingDuelFeedback : public DuelFeedback {
  public:
    void PlaySound(std::string_view clip) override { sounds.emplace_back(clip); }
    void PlayMusic(std::string_view clip, float /*volume*/) override { music = clip; }
    void YouGetNewAchivement(int idAchivement) override { achivements.push_back(idAchivement); }
    std::string music;
    std::vector<std::string> sounds;
    std::vector<int> achivements;
};

DuelFeedback& CurrentDuelFeedback();
// Installs the sink to use (not owned); nullptr goes back to the run's recording sink.
void InstallDuelFeedback(DuelFeedback* feedback);

}  // namespace parabola
