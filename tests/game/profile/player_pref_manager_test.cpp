/*
 * Pins the exact key strings and values that the preference manager puts in the store, since saved
 * games depend on both. Most tests write through the manager and read the raw store, or the other
 * way round, so that a key renamed on both sides at once would still fail. The rest check the
 * defaults of an empty store, the key table itself, and what the manager does when no store is
 * installed.
 */
#include "game/profile/player_pref_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/profile/profile_fixture.h"

namespace parabola {
namespace {

class PlayerPrefManagerTest : public testing::ProfileTest {};

TEST_F(PlayerPrefManagerTest, KeysAreFilledWithNamesVersionsAndDecimalIds) {
    PlayerPrefManager p = prefs();
    p.SetDataUserSimple(USER_DATA_SIMPLE::COIN, 42);
    p.SetQuantityCharacter(7, 1);
    p.MarkAsNotFirstTimeUpdate("1.1");
    p.SetStateUnlockLobbyMode(3);
    p.SetTutWeapon(4);
    EXPECT_EQ(store->GetInt("keyDataUserCOIN"), 42);
    // The currency key is built from the member's name, so a key ending in a number must not
    // appear.
    EXPECT_FALSE(store->HasKey("keyDataUser0"));
    EXPECT_EQ(store->GetInt("keyQuantityCharacter7"), 1);
    // The fallback of 9 tells a stored 0 apart from an absent key, which would read as 9.
    EXPECT_EQ(store->GetInt("KeyFirstTimeUpdate1.1", 9), 0);
    EXPECT_EQ(store->GetInt("keyLobbyUnlock3"), 1);
    EXPECT_EQ(store->GetInt("keyTutWeapon4"), 1);
}

TEST_F(PlayerPrefManagerTest, FreshStoreReadsTheDefaults) {
    PlayerPrefManager p = prefs();
    EXPECT_EQ(p.GetDataUserSimple(USER_DATA_SIMPLE::COIN), 0);
    EXPECT_EQ(p.GetDataUserSimple(USER_DATA_SIMPLE::DIAMOND), 0);
    EXPECT_EQ(p.GetDataUserSimple(USER_DATA_SIMPLE::DAY_PLAY), 1);
    // Level -1 stands for nothing claimed yet; the daily reset returns to the same value.
    EXPECT_EQ(p.GetReceiveDailyGiftPointLevel(), -1);
    EXPECT_EQ(store->GetInt(pref_key::kIsVideoAvailable, pref_key::kIsVideoAvailableDefault), 1);
    EXPECT_EQ(store->GetInt(pref_key::kFirstTimeTutorial, pref_key::kFirstTimeTutorialDefault), 1);
    EXPECT_FLOAT_EQ(store->GetFloat(pref_key::kMusicVolume, pref_key::kMusicVolumeDefault), 0.4f);
    EXPECT_FLOAT_EQ(store->GetFloat(pref_key::kSfxVolume, pref_key::kSfxVolumeDefault), 1.0f);
    EXPECT_TRUE(p.IsFirstTimePlay());
    EXPECT_TRUE(p.IsFirstTimeUpdate("1.1"));
    EXPECT_EQ(p.GetNumberWin(), 0);
    EXPECT_EQ(p.GetShowAdsCount(), 0);
    EXPECT_FALSE(p.GetMoment(pref_key::kSaveDay).has_value());
}

TEST_F(PlayerPrefManagerTest, LobbyModeIsUnlockedOnlyByExactlyOne) {
    struct Case {
        bool present;
        int stored;
        bool unlocked;
    };
    // Locked is the answer for an absent key and for 0, 2 and -1 alike, so the check has to be
    // equality with 1 and not a test for non-zero.
    for (Case c : {Case{false, 0, false}, Case{true, 1, true}, Case{true, 2, false},
                   Case{true, 0, false}, Case{true, -1, false}}) {
        // Without this the value of the previous round would still be there for a case that wants
        // the key absent.
        store->DeleteKey("keyLobbyUnlock4");
        if (c.present) store->SetInt("keyLobbyUnlock4", c.stored);
        EXPECT_EQ(prefs().GetStateUnlockLobbyMode(4), c.unlocked) << c.stored;
    }
}

TEST_F(PlayerPrefManagerTest, UpdateMarkIsPendingWhileAbsentOrOne) {
    EXPECT_TRUE(prefs().IsFirstTimeUpdate("2.0"));
    // A stored 1 means the same as no key at all; only the 0 written by the mark call ends the
    // pending state.
    store->SetInt("KeyFirstTimeUpdate2.0", 1);
    EXPECT_TRUE(prefs().IsFirstTimeUpdate("2.0"));
    prefs().MarkAsNotFirstTimeUpdate("2.0");
    EXPECT_FALSE(prefs().IsFirstTimeUpdate("2.0"));
}

TEST_F(PlayerPrefManagerTest, MatchCountersUseTheSharedKeys) {
    PlayerPrefManager p = prefs();
    p.SetNumberWin(12);
    p.SetShowAdsCount(3);
    EXPECT_TRUE(p.SetCombo(TYPE_MODE::AI_OFFLINE, 4, 0));
    EXPECT_TRUE(p.SetCombo(TYPE_MODE::AI_ONLINE, 0, 2));
    // A refused mode returns false here and reads back as 0 below, so callers can ask for any
    // mode's streak without checking first.
    EXPECT_FALSE(p.SetCombo(TYPE_MODE::FRIENDS, 1, 0)) << "only the two AI modes keep streaks";
    EXPECT_EQ(store->GetInt("numberWin"), 12);
    EXPECT_EQ(store->GetInt("keyShowAds"), 3);
    EXPECT_EQ(store->GetInt("winComboOffline"), 4);
    EXPECT_EQ(store->GetInt("loseComboOffline", 9), 0);
    EXPECT_EQ(store->GetInt("loseComboOnline"), 2);
    EXPECT_EQ(p.GetWinCombo(TYPE_MODE::AI_OFFLINE), 4);
    EXPECT_EQ(p.GetLoseCombo(TYPE_MODE::AI_ONLINE), 2);
    EXPECT_EQ(p.GetWinCombo(TYPE_MODE::FRIENDS), 0);
}

TEST_F(PlayerPrefManagerTest, DailyQuestClaimsAndPoints) {
    PlayerPrefManager p = prefs();
    p.SetPointDailyGift(35);
    p.SetReceiveDailyGiftPointLevel(1);
    p.SetReceivedGift(2003, true);
    EXPECT_EQ(store->GetInt("DailyQuestPoint"), 35);
    EXPECT_EQ(store->GetInt("DailyQuestReceiveLevel"), 1);
    EXPECT_TRUE(p.IsGiftReceived(2003));
    // Claims are kept per quest id, so marking 2003 leaves 2004 unclaimed.
    EXPECT_FALSE(p.IsGiftReceived(2004));
    p.SetReceivedGift(2003, false);
    EXPECT_FALSE(p.IsGiftReceived(2003));
}

TEST(PrefKeyTableTest, EveryKeyHasOneOwnerAndAKnownDefault) {
    // The insert reports false for a key already in the set, which is how a second entry for the
    // same key shows up.
    std::set<std::string_view> seen;
    for (const PrefKeyInfo& info : kPrefKeyTable) {
        EXPECT_TRUE(seen.insert(info.key).second) << "listed twice: " << info.key;
        EXPECT_FALSE(info.owner.empty()) << info.key;
        EXPECT_FALSE(info.defaultText.empty()) << info.key;
    }
    for (USER_DATA_SIMPLE member : kStoredUserData)
        EXPECT_FALSE(UserDataName(member).empty()) << static_cast<int>(member);
}

TEST(PlayerPrefManagerInstallTest, WithoutAnInstalledStoreWritesStayInMemory) {
    // Installing null puts an empty in-memory store in place, so Current() keeps working; the
    // second call below replaces that store, and the 3 is gone.
    PlayerPrefManager::Install(nullptr);
    PlayerPrefManager::Current().SetNumberWin(3);
    EXPECT_EQ(PlayerPrefManager::Current().GetNumberWin(), 3);
    PlayerPrefManager::Install(nullptr);  // a fresh memory store
    EXPECT_EQ(PlayerPrefManager::Current().GetNumberWin(), 0);
}

}  // namespace
}  // namespace parabola
