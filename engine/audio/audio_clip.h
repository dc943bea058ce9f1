// A sound held in memory: mono 16-bit samples at a sample rate. Clips are shared read-only
// between the sources that play them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float DurationSeconds() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip as a RIFF/WAVE file image, the form SDL_mixer converts to the device's format.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
