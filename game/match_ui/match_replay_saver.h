// "Save replay" on the result layer: the run's recording so far (up to the match's end) goes to
// the replays folder in the data folder, where the newest 20 are kept.
#pragma once

#include <filesystem>
#include <optional>

namespace parabola {

inline constexpr size_t kKeptReplays = 20;

// Saves the run's recording (nothing in a playback, which records nothing); the file written, or
// nullopt (logged) when it could not be.
std::optional<std::filesystem::path> SaveMatchReplay();
std::filesystem::path ReplaysFolder();

}  // namespace parabola
