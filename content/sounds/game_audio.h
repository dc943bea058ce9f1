// Builds the game's clips from their recipes at start-up and hands them to the sound service.
#pragma once

#include <vector>

#include "game/services/audio_assistant.h"

namespace parabola {

struct GameAudio {
    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
};

GameAudio BuildGameAudio();
// Fills the service's track and sound lists.
void LoadGameAudio(AudioAssistant& assistant);

}  // namespace parabola
