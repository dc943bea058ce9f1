// The match's counters live in the game's preference store under the profile's key names.
#include <gtest/gtest.h>

#include "game/duel/match_records.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {
namespace {

// Checks that match records and the profile read and write the same stored values, in both
// directions, and that installed records take the store's place. Each test starts from an empty
// memory store, and the destructor installs another so that no counts leak into later tests.
class StoredMatchRecordsTest : public ::testing::Test {
  protected:
    StoredMatchRecordsTest() { PlayerPrefManager::Install(nullptr); }  // a fresh memory store
    ~StoredMatchRecordsTest() override { PlayerPrefManager::Install(nullptr); }
    StoredMatchRecords records;
};

TEST_F(StoredMatchRecordsTest, CountersAreTheProfilesKeys) {
    // Taken before the writes, yet it has to see them: the copy refers to the shared store and
    // holds no snapshot.
    PlayerPrefManager prefs = PlayerPrefManager::Current();
    records.SetInt(match_keys::kNumberWin, 4);
    records.SetInt(match_keys::kKeyShowAds, 2);
    records.SetInt(match_keys::kWinComboOffline, 3);
    records.SetInt(match_keys::kLoseComboOnline, 5);
    records.SetTutWeapon(7);
    records.Save();  // a memory store writes nothing
    EXPECT_EQ(prefs.GetNumberWin(), 4);
    EXPECT_EQ(prefs.GetShowAdsCount(), 2);
    EXPECT_EQ(prefs.GetWinCombo(TYPE_MODE::AI_OFFLINE), 3);
    EXPECT_EQ(prefs.GetLoseCombo(TYPE_MODE::AI_ONLINE), 5);
    EXPECT_EQ(prefs.GetTutWeapon(7), 1);
    EXPECT_FALSE(records.GetTutWeapon(6));

    // The other direction: a profile write shows up through records that already exist.
    prefs.SetNumberWin(11);
    EXPECT_EQ(records.GetInt(match_keys::kNumberWin), 11);
}

TEST_F(StoredMatchRecordsTest, MatchUsesTheStoreUnlessRecordsAreInstalled) {
    PlayerPrefManager::Current().SetNumberWin(6);
    EXPECT_EQ(CurrentMatchRecords().GetInt(match_keys::kNumberWin), 6);
    InMemoryMatchRecords memory;
    InstallMatchRecords(&memory);
    EXPECT_EQ(CurrentMatchRecords().GetInt(match_keys::kNumberWin), 0);
    // Uninstalled before the local records go out of scope; the store's 6 then returns, untouched
    // by the swap.
    InstallMatchRecords(nullptr);
    EXPECT_EQ(CurrentMatchRecords().GetInt(match_keys::kNumberWin), 6);
}

}  // namespace
}  // namespace parabola
