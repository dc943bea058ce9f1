/*
 * Lays a clip out as a 44-byte WAV header followed by its samples, with numbers written byte by
 * byte so the host's byte order does not matter.
 */
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// Writes the low bytes of v, lowest first: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the RIFF tag and the size field itself: 44 - 8 = 36, plus the samples.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);                             // format chunk size
    Put(out, 1, 2);                              // PCM
    Put(out, 1, 2);                              // mono
    Put(out, uint32_t(clip.sampleRate), 4);      // frames per second
    Put(out, uint32_t(clip.sampleRate) * 2, 4);  // bytes per second
    Put(out, 2, 2);                              // bytes per frame
    Put(out, 16, 2);                             // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (int16_t s : clip.samples)
        Put(out, uint16_t(s), 2);
    return out;
}

}  // namespace engine
