// Records the run it is attached to: each frame's time, the input events that frame took in
// (read back from the input, so live, scripted and mixed runs record the same way), screen size
// changes, and the state hash at every second of game time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/frame_tap.h"
#include "engine/app/replay_file.h"

namespace engine {

class App;
class Input;

class ReplayRecorder final : public FrameTap {
  public:
    // `args`: the command line after the program name; `profile`: the profile's bytes as the
    // run starts.
    ReplayRecorder(std::vector<std::string> args, uint64_t seed, std::string profile);

    double OnFrameInput(App& app, double dt) override;
    void OnFrameEnd(App& app) override;

    // Notes a value the frame in progress took from outside (see ReplayOutside).
    void NoteOutside(std::string channel, std::string value);

    // The recording of every frame that has ended so far, closed with the state they left. Safe
    // to take in the middle of a frame (that frame is left out).
    ReplayFile Recording() const;
    int64_t framesEnded() const { return framesEnded_; }
    uint64_t lastHash() const { return lastHash_; }

    // The recorder on the current app's frame loop, or nullptr.
    static ReplayRecorder* Current();

  private:
    void RecordInput(int64_t frame, const Input& input);

    ReplayFile file_;
    bool heldBefore_ = false;
    float xBefore_ = 0.0f, yBefore_ = 0.0f;
    int width_ = 0, height_ = 0;
    int64_t lastSecond_ = 0;
    int64_t frameNow_ = 0;
    int64_t framesEnded_ = 0;
    uint64_t lastHash_ = 0;
};

// The events that take an input from (held before, position before) to what it reads now, each
// stamped with `frame`; the shortest such list. Public for its tests.
std::vector<ReplayInput> InputEventsBetween(bool heldBefore, Vec2 before, const Input& now,
                                            int64_t frame);

}  // namespace engine
