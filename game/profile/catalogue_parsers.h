// The per-file parsers behind catalogue_loader.h. Each reads one parsed file into its records and
// answers false with `error` set on the first broken entry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/catalogue_json.h"
#include "game/profile/config_ai.h"
#include "game/profile/data_shop_controller.h"

namespace parabola::catalogue {

using Path = std::filesystem::path;

bool ParseHeroes(const Json& root, const Path& file, std::vector<CharacterShopData>& out,
                 std::string& error);
bool ParseWeapons(const Json& root, const Path& file, std::vector<WeaponShopData>& out,
                  std::string& error);
bool ParseAchievements(const Json& root, const Path& file, std::vector<AchivementShopData>& out,
                       std::string& error);
bool ParseDailyRewards(const Json& root, const Path& file, std::vector<DailyRewardData>& out,
                       std::string& error);
bool ParseChests(const Json& root, const Path& file, std::vector<OpenChestdata>& out,
                 std::string& error);
bool ParseDailyQuests(const Json& root, const Path& file, DataShopController& out,
                      std::string& error);
bool ParseConfigAI(const Json& root, const Path& file, ConfigAI& out, std::string& error);

// Reads the AbsItemShopData fields; `id` is required.
bool ReadItemBase(EntryReader& reader, AbsItemShopData& item);

// Reads one reward item and checks it: base items are coins (0) or gems (1) with a quantity of at
// least 1; a hero reward names a hero id that exists. With `baseItemsOnly` a hero is refused.
bool ReadReward(const Json& value, std::string where, std::string& error, OpenChestdata& out,
                bool baseItemsOnly = false);

// Checks that entry `index` carries the id that `map` sends to `index`.
template <typename Map>
bool CheckIndexOrder(EntryReader& reader, const Map& map, int id, std::size_t index) {
    if (index >= map.size())
        return reader.Fail("extra entry: expected " + std::to_string(map.size()) + " entries");
    const auto found = map.Find(id);
    if (!found)
        return reader.Fail("id " + std::to_string(id) + " is not in " + std::string(map.name()));
    if (static_cast<std::size_t>(*found) != index) {
        for (const auto& [expectedId, expectedIndex] : map.entries()) {
            if (static_cast<std::size_t>(expectedIndex) == index)
                return reader.Fail("out of order: expected id " + std::to_string(expectedId));
        }
        return reader.Fail("out of order");
    }
    return true;
}

// A list file must hold exactly one entry per key of `map`; reports the first missing entry.
template <typename Map>
bool CheckIndexedLength(const Path& file, const Map& map, std::size_t count, std::string& error) {
    if (count >= map.size()) return true;
    for (const auto& [id, index] : map.entries()) {
        if (static_cast<std::size_t>(index) == count) {
            error = EntryName(file, count) + " (id " + std::to_string(id) +
                    ") is missing: " + "expected " + std::to_string(map.size()) +
                    " entries, found " + std::to_string(count);
            return false;
        }
    }
    error = file.string() + ": expected " + std::to_string(map.size()) + " entries";
    return false;
}

// The root must be a JSON array; answers false with an error otherwise.
bool ExpectArray(const Json& value, const std::string& where, std::string& error);

}  // namespace parabola::catalogue
