// The read-only catalogues, loaded and validated once before the first scene starts and shared
// by every data hub of the run.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/profile/config_ai.h"
#include "game/profile/data_shop_controller.h"

namespace parabola {

struct GameCatalogues {
    DataShopController dataShop;
    ConfigAI configAI;

    // The catalogues of this run; nullptr before InstallGameCatalogues.
    static std::shared_ptr<const GameCatalogues> Current();
};

// Makes `catalogues` the run's catalogues (tests install their own).
void InstallGameCatalogues(std::shared_ptr<const GameCatalogues> catalogues);

// Loads every catalogue from `dataDir` and installs them. On a bad file returns its one-line
// error and installs nothing.
std::optional<std::string> LoadGameCatalogues(const std::filesystem::path& dataDir);

}  // namespace parabola
