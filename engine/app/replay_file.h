// A recording of one run: what it depended on (build, seed, command line, screen, profile), the
// frame times, every input event by frame, and state hashes to check a playback against. Stored
// as text, one item a line, ending in a CRC-32 of everything before it: a damaged or cut file is
// refused as a whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_script.h"

namespace engine {

// The frame time from `frame` on, until the next entry.
struct ReplayFrameTime {
    int64_t frame = 0;
    float dt = 0.0f;
};

// One input event, in the order it reached the input. `drop` is a held pointer let go without a
// release (the window lost the focus); otherwise `event` says what happened.
struct ReplayInput {
    ScriptedEvent event;
    bool drop = false;
};

// A value the run took from outside its simulation (a network answer, the wall clock) on a named
// channel, in the frame it was taken: a playback is handed it instead of asking again.
struct ReplayOutside {
    int64_t frame = 0;
    std::string channel;  // a word: letters, digits, '-' and '_'
    std::string value;    // not empty
};

struct ReplayCheck {
    int64_t frame = 0;  // the hash of the state once this frame ended
    uint64_t hash = 0;
};

struct ReplayFile {
    static constexpr int kFormat = 2;
    static constexpr size_t kMaxBytes = size_t(512) << 20;

    std::string build;
    uint64_t seed = 0;
    std::vector<std::string> args;  // the command line after the program name
    int width = 0, height = 0;      // the screen at the first frame
    std::string profile;            // the profile the run started from (the store's bytes)
    std::vector<ReplayFrameTime> frameTimes;
    std::vector<ReplayInput> inputs;     // in frame order
    std::vector<ReplayOutside> outside;  // in frame order
    std::vector<ReplayCheck> checks;     // in frame order
    int64_t frames = 0;                  // frames played
    uint64_t finalHash = 0;

    std::string Serialize() const;
    // Refuses (nullopt, with why) anything but a complete, intact recording in this format.
    static std::optional<ReplayFile> Parse(const std::string& text, std::string* error);

    bool Save(const std::string& path, std::string* error) const;
    static std::optional<ReplayFile> Load(const std::string& path, std::string* error);
};

std::string HashText(uint64_t hash);

}  // namespace engine
