/*
 * Turns the catalogue files in a data directory into filled records, or into a single error
 * string. Both public loaders go through LoadFile, which joins directory and name, reads the JSON
 * and hands its root to the parser passed in. Parsers write straight into the caller's record;
 * after a failure that record is dropped, whatever was already read into it, and only the error
 * goes back.
 */
#include "game/profile/catalogue_loader.h"

#include <string>

#include "game/profile/catalogue_parsers.h"

namespace parabola {
namespace {

// Reads one file and hands it to its parser; answers false with `error` set on any failure.
template <typename Parser, typename Out>
bool LoadFile(const std::filesystem::path& dir, const char* name, Parser parse, Out& out,
              std::string& error) {
    const std::filesystem::path file = dir / name;
    catalogue::Json root;
    if (!catalogue::ReadJsonFile(file, root, error)) return false;
    return parse(root, file, out, error);
}

}  // namespace

LoadResult<DataShopController> LoadDataShopController(const std::filesystem::path& dataDir) {
    namespace files = catalogue_files;
    DataShopController shop;
    std::string error;
    // The && chain stops at the first file that fails, so later files are not read and cannot
    // overwrite its error.
    const bool ok =
        LoadFile(dataDir, files::kHeroes, catalogue::ParseHeroes, shop.listDataPlayerShop, error) &&
        LoadFile(dataDir, files::kWeapons, catalogue::ParseWeapons, shop.listWeaponShopData,
                 error) &&
        LoadFile(dataDir, files::kAchievements, catalogue::ParseAchievements,
                 shop.listAchivementData, error) &&
        LoadFile(dataDir, files::kDailyRewards, catalogue::ParseDailyRewards,
                 shop.listDailyRewardData, error) &&
        LoadFile(dataDir, files::kChests, catalogue::ParseChests, shop.listDataOpenChest, error) &&
        LoadFile(dataDir, files::kDailyQuests, catalogue::ParseDailyQuests, shop, error);
    if (!ok) return LoadResult<DataShopController>::Fail(std::move(error));
    return LoadResult<DataShopController>::Ok(std::move(shop));
}

LoadResult<ConfigAI> LoadConfigAI(const std::filesystem::path& dataDir) {
    // Starts from the member defaults, so a field the parser leaves untouched keeps its value.
    ConfigAI config;
    std::string error;
    if (!LoadFile(dataDir, catalogue_files::kConfigAI, catalogue::ParseConfigAI, config, error))
        return LoadResult<ConfigAI>::Fail(std::move(error));
    return LoadResult<ConfigAI>::Ok(config);
}

}  // namespace parabola
