/*
 * Writes what the current recorder holds so far into the replays folder and returns the file's
 * path. Without a recorder it returns nullopt and logs nothing, while a failed save logs its
 * reason first.
 */
#include "game/match_ui/match_replay_saver.h"

#include "engine/app/replay_library.h"
#include "engine/app/replay_recorder.h"
#include "engine/core/log.h"
#include "engine/storage/preference_store.h"

namespace parabola {

std::filesystem::path ReplaysFolder() {
    return engine::PreferenceStore::DefaultFolder() / "replays";
}

std::optional<std::filesystem::path> SaveMatchReplay() {
    engine::ReplayRecorder* recorder = engine::ReplayRecorder::Current();
    if (!recorder) return std::nullopt;
    std::string why;
    auto path =
        engine::SaveReplayInFolder(recorder->Recording(), ReplaysFolder(), kKeptReplays, &why);
    if (!path) engine::Log::Error("could not save the replay: " + why);
    return path;
}

}  // namespace parabola
