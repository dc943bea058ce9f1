// Loads and validates the catalogue files of content/data. A file that is missing, malformed or
// breaks a rule (list length and id order as DataConfig's maps bind them, references to heroes
// and weapons that exist, goals of at least 1, enough chest entries and calendar days...) makes
// the load fail with one line naming the file and the entry; the start-up prints it and stops.
// Nothing here throws.
#pragma once

#include <filesystem>

#include "game/profile/config_ai.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/load_result.h"

namespace parabola {

// File names inside the catalogue directory.
namespace catalogue_files {
inline constexpr const char* kHeroes = "heroes.json";
inline constexpr const char* kWeapons = "weapons.json";
inline constexpr const char* kAchievements = "achievements.json";
inline constexpr const char* kDailyRewards = "daily_rewards.json";
inline constexpr const char* kChests = "chests.json";
inline constexpr const char* kDailyQuests = "daily_quests.json";
inline constexpr const char* kConfigAI = "config_ai.json";
}  // namespace catalogue_files

// Fewest chest entries: the 51st chest always draws entry 8.
inline constexpr int kMinChestEntries = 9;

// Reads every shop catalogue from `dataDir` (normally CatalogueDirectory()).
LoadResult<DataShopController> LoadDataShopController(const std::filesystem::path& dataDir);

// Reads the AI tuning record. Fields the file leaves out keep the standard tuning.
LoadResult<ConfigAI> LoadConfigAI(const std::filesystem::path& dataDir);

}  // namespace parabola
