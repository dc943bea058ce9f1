// Every catalogue loader on arbitrary JSON: the first byte picks the loader, the rest is the
// file's text. A loader answers true or false with its one line; it never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/profile/catalogue_parsers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace parabola;
    using namespace parabola::catalogue;
    if (size < 1) return 0;
    const int which = data[0] % 7;
    auto json = Json::parse(data + 1, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    const Path file = "fuzzed.json";
    std::string error;
    switch (which) {
        case 0: {
            std::vector<CharacterShopData> out;
            ParseHeroes(json, file, out, error);
            break;
        }
        case 1: {
            std::vector<WeaponShopData> out;
            ParseWeapons(json, file, out, error);
            break;
        }
        case 2: {
            std::vector<AchivementShopData> out;
            ParseAchievements(json, file, out, error);
            break;
        }
        case 3: {
            std::vector<DailyRewardData> out;
            ParseDailyRewards(json, file, out, error);
            break;
        }
        case 4: {
            std::vector<OpenChestdata> out;
            ParseChests(json, file, out, error);
            break;
        }
        case 5: {
            DataShopController out;
            ParseDailyQuests(json, file, out, error);
            break;
        }
        default: {
            ConfigAI out;
            ParseConfigAI(json, file, out, error);
            break;
        }
    }
    return 0;
}
