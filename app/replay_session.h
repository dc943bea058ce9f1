// Recording and replaying runs of the game. Every run (but a replay or a soak) is recorded in
// memory, so the result layer can keep the match just played; --record FILE also writes the
// recording when the run ends. --replay FILE plays one back: the recorded command line, screen and
// profile, the recorded input instead of the live one, checked against the recorded hashes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/replay_player.h"
#include "engine/app/replay_recorder.h"

namespace engine {
class PreferenceStore;
}

namespace parabola {

std::vector<engine::OptionSpec> ReplayOptionSpecs();

class ReplaySession {
  public:
    // Reads --record and --replay. A replay turns `options` into the recorded run's (headless
    // or in a window as this run asks). False, with the one line said and `exitCode` set, when
    // the options or the recording are refused.
    bool Prepare(int argc, const char* const* argv,
                 const std::vector<engine::OptionSpec>& optionSpecs, engine::AppOptions& options,
                 int* exitCode);
    bool replaying() const { return replay_.has_value(); }
    // A replay's profile: the store (memory only) gets the values the recorded run started from.
    void RestoreProfile(engine::PreferenceStore& store) const;
    // Puts the recorder (with the profile as it stands now) or the player on the app's loop.
    void Attach(engine::App& app, const engine::PreferenceStore& store);
    // After the run: writes the recording or judges the replay; the process's exit status.
    int Finish(engine::App& app, int runStatus);

  private:
    std::vector<std::string> args_;
    std::string recordPath_, replayPath_;
    std::optional<engine::ReplayFile> replay_;
    std::unique_ptr<engine::ReplayRecorder> recorder_;
    std::unique_ptr<engine::ReplayPlayer> player_;
};

}  // namespace parabola
