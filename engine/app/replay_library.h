// A folder of saved recordings, numbered in the order they were saved ("replay-000042.replay");
// saving one keeps only the newest `keep`.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/replay_file.h"

namespace engine {

// The saved recordings, oldest first.
std::vector<std::filesystem::path> SavedReplays(const std::filesystem::path& folder);

// Saves the recording as the newest in the folder (made if missing) and removes the oldest past
// `keep`. The path saved to, or nullopt with why.
std::optional<std::filesystem::path> SaveReplayInFolder(const ReplayFile& file,
                                                        const std::filesystem::path& folder,
                                                        size_t keep, std::string* error);

}  // namespace engine
