// Plays a recording back on the app's frame loop: each frame gets the recorded frame time, input
// events and screen size, and the state is checked against the recorded hashes as it goes. The
// first mismatch stops the playback and says where. In a window: space pauses, 1, 2 and 4 set
// the speed, the back key leaves.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/frame_tap.h"
#include "engine/app/replay_file.h"

namespace engine {

class ReplayPlayer final : public FrameTap {
  public:
    ReplayPlayer(ReplayFile file, bool window);

    bool ReplacesInput() const override { return true; }
    void OnLiveKey(int key) override;
    int FramesPerPicture() const override { return paused_ ? 0 : speed_; }
    int64_t LastFrame() const override { return file_.frames - 1; }
    double OnFrameInput(App& app, double dt) override;
    void OnFrameEnd(App& app) override;

    // After the run: whether every check held through the last frame. `framesRun` is how many
    // frames the app ran.
    bool Succeeded(int64_t framesRun) const;
    // One line: "replay ok: ..." or where and how the playback left the recording.
    std::string Verdict(int64_t framesRun) const;

    // The values the recorded run took from outside, handed back by channel. TakeOutside: the
    // next one of the channel when the recorded run took it in this very frame (each once), so a
    // late answer comes in the same frame as it did. OutsideAsOf: the channel's latest value up
    // to this frame (a clock read again and again). nullopt when there is none.
    std::optional<std::string> TakeOutside(std::string_view channel);
    std::optional<std::string> OutsideAsOf(std::string_view channel);

    // The player on the current app's frame loop, or nullptr.
    static ReplayPlayer* Current();

    bool paused() const { return paused_; }
    int speed() const { return speed_; }
    bool left() const { return left_; }
    const ReplayFile& file() const { return file_; }

  private:
    ReplayFile file_;
    bool window_ = false;
    bool paused_ = false;
    bool left_ = false;
    int speed_ = 1;
    size_t nextTime_ = 0, nextInput_ = 0, nextCheck_ = 0;
    int64_t frameNow_ = 0;
    struct OutsideCursor {
        size_t next = 0;  // the next entry to look at
        std::optional<std::string> latest;
    };
    std::map<std::string, OutsideCursor, std::less<>> outside_;  // by channel
    float dt_ = 0.0f;
    std::string diverged_;
    uint64_t finalHash_ = 0;
    bool finished_ = false;
};

}  // namespace engine
