// Builds the game's clips from their recipes at start-up and hands them to the sound service.
#pragma once

#include <vector>

#include "game/services/audio_assistant.h"

namespace parabola {

using GameAudio = AudioLibrary;

GameAudio BuildGameAudio();
// Fills the service's track and sound lists, built at once.
void LoadGameAudio(AudioAssistant& assistant);
// The same built on a worker thread (the game's start: the first frame does not wait).
void LoadGameAudioInBackground(AudioAssistant& assistant);

}  // namespace parabola
