// The game binary killed while a chest opens: the lobby's free chest is tapped, the game is
// killed with SIGKILL once the drawn chest is on the disk, and the next start pays that chest,
// once.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/storage/preference_store.h"
#include "game/hub/game_catalogues.h"
#include "game/profile/chest_rule.h"
#include "game/profile/content_paths.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/pref_keys.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

using testing_support::TempFolder;

// What a start of the game would read from the data folder, read from a copy so that nothing
// of the game's own folder is touched while it runs.
struct Saved {
    bool present = false;
    int pending = -1, coins = 0, gems = 0, opened = 0, freeChests = 0;
};

Saved ReadSaved(const std::filesystem::path& data) {
    Saved s;
    const auto file = data / engine::PreferenceStore::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return s;
    TempFolder copy;
    std::filesystem::copy_file(file, copy / engine::PreferenceStore::kFileName, ec);
    if (ec) return s;
    engine::PreferenceStore store(copy.path());
    if (store.Load() != engine::LoadOutcome::Loaded) return s;
    PlayerPrefManager prefs(store);
    s.present = true;
    s.pending = store.GetInt(pref_key::kPendingChest, pref_key::kPendingChestNone);
    s.coins = prefs.GetDataUserSimple(USER_DATA_SIMPLE::COIN);
    s.gems = prefs.GetDataUserSimple(USER_DATA_SIMPLE::DIAMOND);
    s.opened = prefs.GetDataUserSimple(USER_DATA_SIMPLE::AMOUNT_OPEN_CHEST);
    s.freeChests = prefs.GetDataUserSimple(USER_DATA_SIMPLE::AMOUNT_FREE_CHEST);
    return s;
}

TEST(ChestKill, AChestKilledDuringItsOpeningIsPaidOnceAtTheNextStart) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "runs under ctest only";
    if (!GameCatalogues::Current()) {
        auto error = LoadGameCatalogues(CatalogueDirectory());
        ASSERT_FALSE(error.has_value()) << *error;
    }
    const std::vector<OpenChestdata>& table = GameCatalogues::Current()->dataShop.listDataOpenChest;
    TempFolder data, scratch;
    {
        // A player past the first-time duel, so the first lobby shows its buttons.
        engine::PreferenceStore seed(data.path());
        seed.Load();
        seed.SetInt("KEY_FIRST_TIME_TUTORIAL", 0);
        seed.Flush();
    }
    // The lobby opens 1.5 s after the start with the day's reward offered: back out of it, then
    // the free chest in the lobby's bottom-left corner.
    const auto input = scratch / "chest.input";
    std::ofstream(input) << "130 press 62 58\n132 release 62 58\n"
                         << "170 press 90 640\n172 release 90 640\n";
    const int pid = testing_support::StartGame(
        "--headless --seed 5 --window 1280x720 --input '" + input.string() + "'", data.path());
    ASSERT_GT(pid, 0);

    // Nobody takes the reward, so the chest stays drawn and unpaid until the kill.
    Saved atKill;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        atKill = ReadSaved(data.path());
        if (atKill.pending >= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    testing_support::KillGame(pid);
    ASSERT_GE(atKill.pending, 0) << "the drawn chest never reached the disk";
    ASSERT_LT(size_t(atKill.pending), table.size());
    // The chest was counted and the free chest spent with the draw, before any payment.
    EXPECT_EQ(atKill.opened, 1);
    EXPECT_EQ(atKill.freeChests, 0);
    const OpenChestdata& item = table[size_t(atKill.pending)];
    ASSERT_EQ(item.rewardType, RewardType::BASE_ITEM);  // the first chest: coins or gems
    const int coins = item.id == kBaseItemCoin ? item.quantity : 0;
    const int gems = item.id == kBaseItemDiamond ? item.quantity : 0;

    // Two more starts: the first pays the chest, the second finds nothing to pay.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        auto run = testing_support::RunGame("--headless --frames 20", data.path());
        EXPECT_EQ(run.status, 0) << run.err;
        const Saved after = ReadSaved(data.path());
        ASSERT_TRUE(after.present);
        EXPECT_EQ(after.pending, pref_key::kPendingChestNone);
        EXPECT_EQ(after.coins, atKill.coins + coins);
        EXPECT_EQ(after.gems, atKill.gems + gems);
        EXPECT_EQ(after.opened, 1);
        const bool paidNow =
            (run.out + run.err).find("paid the chest left open") != std::string::npos;
        EXPECT_EQ(paidNow, start == 1);
    }
}

}  // namespace
}  // namespace parabola
