/*
 * Keeps the run's catalogues in one shared slot that loading replaces and the data hubs read.
 */
#include "game/hub/game_catalogues.h"

#include "game/profile/catalogue_loader.h"

namespace parabola {
namespace {
std::shared_ptr<const GameCatalogues>& Slot() {
    // Created on the first call, so it is ready whichever source file asks first.
    static std::shared_ptr<const GameCatalogues> current;
    return current;
}
}  // namespace

std::shared_ptr<const GameCatalogues> GameCatalogues::Current() {
    return Slot();
}

void InstallGameCatalogues(std::shared_ptr<const GameCatalogues> catalogues) {
    Slot() = std::move(catalogues);
}

std::optional<std::string> LoadGameCatalogues(const std::filesystem::path& dataDir) {
    // Both files must load before the slot is touched; a failure in either leaves the previously
    // installed catalogues in place.
    auto shop = LoadDataShopController(dataDir);
    if (!shop) return shop.error();
    auto ai = LoadConfigAI(dataDir);
    if (!ai) return ai.error();
    auto catalogues = std::make_shared<GameCatalogues>();
    catalogues->dataShop = std::move(shop).value();
    catalogues->configAI = std::move(ai).value();
    InstallGameCatalogues(std::move(catalogues));
    return std::nullopt;
}

}  // namespace parabola
