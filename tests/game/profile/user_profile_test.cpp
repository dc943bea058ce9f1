/*
 * Exercises the profile controller as a player's history would: first start, earning and spending,
 * wins, new heroes, later days and restarts. Each change should show up in three places, namely
 * the profile in memory, the store under its key, and an event on the bus, and the tests compare
 * them with one another. StartProfile must come before any use of the profile, and Listen is
 * called after it so that the events of setting up are not recorded. Restart then proves that a
 * value was really saved, since the new profile knows only what the folder holds.
 */
#include "game/profile/user_profile_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "tests/game/profile/profile_fixture.h"

namespace parabola {
namespace {

constexpr int kWin = static_cast<int>(IdAchivement::WIN);
constexpr int Id(IdAchivement id) {
    return static_cast<int>(id);
}

class UserProfileTest : public testing::ProfileTest {
  protected:
    // Keeps the inventory's own order, so tests can check that as well as the contents.
    std::vector<int> OwnedIds() const {
        std::vector<int> ids;
        for (const auto& e : profile->dataPlayer.listInventoryCharacter)
            ids.push_back(e.id);
        return ids;
    }
    std::vector<int> UnlockedModes() const {
        std::vector<int> modes;
        for (int i = 0; i < kLobbyModeCount; ++i)
            if (profile->IsLobbyModeUnlocked(i)) modes.push_back(i);
        return modes;
    }
    // Adds wins one at a time, so each threshold is crossed on its own; a single larger amount is
    // tested separately.
    void Win(int times = 1) {
        for (int i = 0; i < times; ++i)
            profile->AddQuantityAchivement(kWin, 1);
    }
};

TEST_F(UserProfileTest, FirstStartSetsUpTheProfileOnce) {
    StartProfile();
    const DataPlayer& d = profile->dataPlayer;
    EXPECT_EQ(OwnedIds(), std::vector<int>{1});
    EXPECT_EQ(d.amountFreeChest, 1);
    EXPECT_EQ(UnlockedModes(), std::vector<int>{static_cast<int>(TYPE_MODE::AI_OFFLINE)});
    EXPECT_EQ(d.coin, 0);
    EXPECT_EQ(d.diamond, 0);
    EXPECT_EQ(d.dayPlay, 1);
    EXPECT_TRUE(d.isOnMusic);
    EXPECT_TRUE(d.isOnSound);
    EXPECT_EQ(store->GetInt("KeyFirstTimePlayGame"), 1);
    // The first start also clears the pending update mark, so the new install is not treated as
    // one to be updated.
    EXPECT_EQ(store->GetInt("KeyFirstTimeUpdate1.1", 9), 0);

    // Taking the free chest and starting again must not hand out the first-run chest again.
    profile->UpdateAmountFreeChest(-1);
    // The first-run mark is on disk by now, so the second start skips the set-up and the count
    // stays at 0 instead of returning to 1.
    Restart();
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 0);
    EXPECT_EQ(OwnedIds(), std::vector<int>{1});
}

TEST_F(UserProfileTest, CurrencyChangesAreWrittenThroughAndRaisedWithTheTotal) {
    StartProfile();
    Listen();
    EXPECT_TRUE(profile->UpdateCoin(150));
    EXPECT_TRUE(profile->UpdateCoin(50));
    EXPECT_TRUE(profile->UpdateDiamond(7));
    EXPECT_EQ(store->GetInt("keyDataUserCOIN"), 200);
    EXPECT_EQ(store->GetInt("keyDataUserDIAMOND"), 7);
    // The events carry the new total and not the change: 150, then 150 + 50 = 200.
    EXPECT_EQ(coinEvents, (std::vector<int>{150, 200}));
    EXPECT_EQ(diamondEvents, std::vector<int>{7});
    // Item 0 adds to coins and item 1 to diamonds, so the totals after the restart are 200 + 5 =
    // 205 and 7 + 3 = 10.
    EXPECT_TRUE(profile->UpdateBaseItem(0, 5));
    EXPECT_TRUE(profile->UpdateBaseItem(1, 3));
    Restart();
    EXPECT_EQ(profile->GetCoin(), 205);
    EXPECT_EQ(profile->GetDiamon(), 10);
}

TEST_F(UserProfileTest, CountersAndRecordsAreWrittenThrough) {
    StartProfile();
    Listen();
    profile->UpdateDayReward(2);
    profile->UpdateTimeComeToLobby(3);
    profile->UpdateVideoWatched(1);
    profile->UpdateAmountFreeChest(2);
    profile->UpdateTotalBirdsKill(4);
    profile->UpdateRecordBird(9);
    profile->UpdateRecordBird(6);  // replaced, not added: the caller judged it a record
    profile->UpdateRecordApple(2);
    // The first start gave one chest, so adding two raises 3.
    EXPECT_EQ(freeChestEvents, std::vector<int>{3});
    EXPECT_EQ(birdsEvents, std::vector<int>{4});
    Restart();
    const DataPlayer& d = profile->dataPlayer;
    EXPECT_EQ(d.dayRewarded, 2);
    EXPECT_EQ(d.timeGoToLobby, 3);
    EXPECT_EQ(d.videoWatchToClaimCharacter, 1);
    EXPECT_EQ(d.amountFreeChest, 3);
    EXPECT_EQ(d.totalBirdKill, 4);
    EXPECT_EQ(d.recordBirdKillAMatch, 6);
    EXPECT_EQ(d.recordAppleShotAMatch, 2);
}

TEST_F(UserProfileTest, CoinArithmeticSaturatesAndAShortSpendChangesNothing) {
    struct Case {
        int balance;
        int delta;
        bool ok;
        int after;
    };
    // A gain that would pass INT_MAX stops there and still succeeds. A spend larger than the
    // balance is refused whole: 100 - 101 leaves 100, while 100 - 100 is allowed. INT_MIN is in
    // the list because negating it overflows an int, so the check cannot rely on that.
    const Case cases[] = {
        {INT_MAX - 5, 100, true, INT_MAX},
        {INT_MAX, INT_MAX, true, INT_MAX},
        {100, -100, true, 0},
        {100, -101, false, 100},
        {0, INT_MIN, false, 0},
        {5, -1, true, 4},
        {0, 0, true, 0},
    };
    for (const Case& c : cases) {
        // Planted before the start, because the profile reads its balance from the store only
        // while it initialises.
        store->SetInt("keyDataUserCOIN", c.balance);
        StartProfile();
        Listen();
        // The recorder is a fixture member and still holds the previous round's event.
        coinEvents.clear();
        EXPECT_EQ(profile->UpdateCoin(c.delta), c.ok) << c.balance << " " << c.delta;
        EXPECT_EQ(profile->GetCoin(), c.after) << c.balance << " " << c.delta;
        EXPECT_EQ(store->GetInt("keyDataUserCOIN"), c.after) << c.balance << " " << c.delta;
        EXPECT_EQ(coinEvents.size(), c.ok ? 1u : 0u) << "a refused spend shows nothing";
        // The bus outlives the profile of this round, so the handler is removed before the next
        // round calls Listen again.
        events->SendUpdateUICoin.Clear();
    }
}

TEST_F(UserProfileTest, GemsAndCountersRefuseToGoBelowZero) {
    StartProfile();
    EXPECT_FALSE(profile->UpdateDiamond(-1));
    // One chest minus two would be -1, so the whole change is refused and the one chest stays.
    EXPECT_FALSE(profile->UpdateAmountFreeChest(-2));
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 1);
    // A refused change writes nothing at all, not even a zero.
    EXPECT_FALSE(store->HasKey("keyDataUserDIAMOND"));
}

TEST_F(UserProfileTest, BaseItemOtherThanCoinsOrGemsChangesNothing) {
    StartProfile();
    Listen();
    // An unknown item type is reported by the return value alone, with no balance touched and no
    // event raised.
    EXPECT_FALSE(profile->UpdateBaseItem(5, 100));
    EXPECT_EQ(profile->GetCoin(), 0);
    EXPECT_EQ(profile->GetDiamon(), 0);
    EXPECT_TRUE(coinEvents.empty());
    EXPECT_TRUE(diamondEvents.empty());
}

TEST_F(UserProfileTest, AHeroAlreadyOwnedIsNotAddedTwice) {
    StartProfile();
    Listen();
    EXPECT_FALSE(profile->AddNewCharacter(1));
    EXPECT_TRUE(profile->AddNewCharacter(5));
    EXPECT_FALSE(profile->AddNewCharacter(5));
    EXPECT_EQ(OwnedIds(), (std::vector<int>{1, 5}));
    // The event carries the number of heroes owned, here hero 1 from the first start plus hero 5.
    // The two refused calls raise nothing.
    EXPECT_EQ(ownEvents, std::vector<int>{2});
    EXPECT_EQ(store->GetInt("keyQuantityCharacter5"), 1);
    Restart();
    EXPECT_EQ(OwnedIds(), (std::vector<int>{1, 5}));
}

TEST_F(UserProfileTest, BuyingAHeroPaysAndHandsItOverTogether) {
    StartProfile();
    profile->UpdateCoin(500);
    // A purchase either does both parts or neither: when the price cannot be paid, no hero is
    // added, and when the hero is already owned, no coins are taken.
    EXPECT_FALSE(profile->BuyCharacterWithCoin(6, 600)) << "short of coins";
    EXPECT_EQ(profile->GetCoin(), 500);
    EXPECT_FALSE(profile->IsHaveThisCharacter(6));
    EXPECT_TRUE(profile->BuyCharacterWithCoin(6, 300));
    EXPECT_EQ(profile->GetCoin(), 200);
    EXPECT_TRUE(profile->IsHaveThisCharacter(6));
    EXPECT_FALSE(profile->BuyCharacterWithCoin(6, 100)) << "already owned";
    EXPECT_EQ(profile->GetCoin(), 200);
    profile->UpdateDiamond(20);
    // A price equal to the balance is accepted and leaves exactly 0.
    EXPECT_TRUE(profile->BuyCharacterWithDiamond(8, 20));
    EXPECT_EQ(profile->GetDiamon(), 0);
    Restart();
    EXPECT_EQ(profile->GetCoin(), 200);
    EXPECT_EQ(OwnedIds(), (std::vector<int>{1, 6, 8}));
}

TEST_F(UserProfileTest, LaterStartMarksPendingDataVersionsWithoutRedoingFirstRun) {
    // An install set up before this version: profile set up, the update mark still pending.
    store->SetInt("KeyFirstTimePlayGame", 1);
    store->SetInt("KeyFirstTimeUpdate1.1", 1);
    // The two marks are independent: the set-up mark suppresses the first-run gifts, while the
    // update mark is still cleared on this start.
    StartProfile();
    EXPECT_EQ(store->GetInt("KeyFirstTimeUpdate1.1", 9), 0);
    EXPECT_TRUE(OwnedIds().empty()) << "the first-run hero belongs to new installs only";
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 0);

    store->DeleteKey("KeyFirstTimeUpdate1.1");  // an absent mark is pending too
    Restart();
    EXPECT_EQ(store->GetInt("KeyFirstTimeUpdate1.1", 9), 0);
}

TEST_F(UserProfileTest, ModesUnlockByWinCount) {
    StartProfile();
    struct Step {
        int wins;
        std::vector<int> unlocked;
    };
    // Mode 1 is open from the first start. The others follow at 5 wins (mode 0), 10 (mode 2), 12
    // (mode 5), 15 (mode 4) and 20 (mode 3). The rows for 4, 9 and 19 sit one win below a
    // threshold, to catch a mode that opens early.
    const Step steps[] = {
        {4, {1}},           {5, {0, 1}},           {9, {0, 1}},           {10, {0, 1, 2}},
        {12, {0, 1, 2, 5}}, {15, {0, 1, 2, 4, 5}}, {19, {0, 1, 2, 4, 5}}, {20, {0, 1, 2, 3, 4, 5}},
    };
    int wins = 0;
    for (const Step& s : steps) {
        // The table holds running totals, so only the difference is played: from 5 to 9 is four
        // more wins.
        Win(s.wins - wins);
        wins = s.wins;
        EXPECT_EQ(UnlockedModes(), s.unlocked) << "after " << wins << " wins";
    }
    Restart();
    EXPECT_EQ(UnlockedModes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(profile->GetAchivementQuantity(kWin), 20);
}

TEST_F(UserProfileTest, AModeStoredAsTwoCountsAsLockedUntilItsWinsComeIn) {
    // Only a stored 1 means unlocked. The fifth win must therefore overwrite the 2, not take the
    // existing key as a sign that the mode is done.
    store->SetInt("keyLobbyUnlock0", 2);
    StartProfile();
    EXPECT_FALSE(profile->IsLobbyModeUnlocked(0));
    Win(5);
    EXPECT_TRUE(profile->IsLobbyModeUnlocked(0));
    EXPECT_EQ(store->GetInt("keyLobbyUnlock0"), 1);
}

TEST_F(UserProfileTest, ProTiersComeWithTheWinsThatReachThem) {
    StartProfile();
    Listen();
    // Four wins pass the first two tiers but not the third, which needs the fifth win; the fourth
    // tier comes with the tenth.
    Win(4);
    EXPECT_EQ(achivementEvents,
              (std::vector<int>{Id(IdAchivement::IM_A_PRO_1), Id(IdAchivement::IM_A_PRO_2)}));
    achivementEvents.clear();
    Win();
    EXPECT_EQ(achivementEvents, std::vector<int>{Id(IdAchivement::IM_A_PRO_3)});
    EXPECT_TRUE(profile->IsLobbyModeUnlocked(static_cast<int>(TYPE_MODE::BIRDS)));
    achivementEvents.clear();
    Win(5);
    EXPECT_EQ(achivementEvents, std::vector<int>{Id(IdAchivement::IM_A_PRO_4)});
    EXPECT_TRUE(profile->IsLobbyModeUnlocked(static_cast<int>(TYPE_MODE::AI_ONLINE)));
    // A tier is stored as an achievement with quantity 1, and further wins do not raise it.
    EXPECT_EQ(profile->GetAchivementQuantity(Id(IdAchivement::IM_A_PRO_1)), 1);
    EXPECT_EQ(store->GetInt("keyQuantityAchivement526"), 1);
}

TEST_F(UserProfileTest, ManyWinsAtOnceGrantEveryTierReachedInOrder) {
    StartProfile();
    Listen();
    profile->AddQuantityAchivement(kWin, 60);
    // One jump from 0 to 60 must not skip to the highest tier: all six are granted, lowest first,
    // each with its own event.
    EXPECT_EQ(achivementEvents, (std::vector<int>{523, 524, 525, 526, 527, 528}));
}

TEST_F(UserProfileTest, ThirdHeroGrantsUniteOnce) {
    StartProfile();
    Listen();
    // Hero 1 came with the first start, so hero 2 makes two and hero 3 makes the three that the
    // tier asks for.
    profile->AddNewCharacter(2);
    EXPECT_TRUE(achivementEvents.empty());
    profile->AddNewCharacter(3);
    EXPECT_EQ(achivementEvents, std::vector<int>{Id(IdAchivement::UNITE_1)});
    profile->AddNewCharacter(4);
    EXPECT_EQ(achivementEvents.size(), 1u) << "a tier is granted once";
    EXPECT_EQ(profile->GetAchivementQuantity(Id(IdAchivement::UNITE_1)), 1);
}

TEST_F(UserProfileTest, ChestsOpenedGrantComeBackTiers) {
    StartProfile();
    Listen();
    profile->UpdateTimeOpenChest(1);
    // The first chest grants the first tier and the third chest the second. Events are cleared
    // after the second chest, so the last check sees only what the third one brings.
    EXPECT_EQ(achivementEvents, std::vector<int>{Id(IdAchivement::COME_BACK_1)});
    profile->UpdateTimeOpenChest(1);
    achivementEvents.clear();
    profile->UpdateTimeOpenChest(1);
    EXPECT_EQ(achivementEvents, std::vector<int>{Id(IdAchivement::COME_BACK_2)});
    EXPECT_EQ(chestOpenEvents, (std::vector<int>{1, 2, 3}));
}

TEST_F(UserProfileTest, BirdsAndApplesAndDamageGrantTheirFamilies) {
    StartProfile();
    Listen();
    profile->UpdateTotalBirdsKill(35);
    // A single addition of 35 birds reaches two tiers at once, and both are announced in order.
    EXPECT_EQ(achivementEvents, (std::vector<int>{539, 540}));
    achivementEvents.clear();
    profile->UpdateTotalAppleShot(10);
    EXPECT_EQ(achivementEvents, std::vector<int>{533});
    achivementEvents.clear();
    // The damage tier starts at exactly 100: a total of 99 grants nothing, and one more point
    // does. The total is summed over calls, not judged per call.
    profile->UpdateTotalDamageCreate(99);
    EXPECT_TRUE(achivementEvents.empty());
    profile->UpdateTotalDamageCreate(1);
    EXPECT_EQ(achivementEvents, std::vector<int>{517});
}

TEST_F(UserProfileTest, DaysPlayedCountOncePerCalendarDay) {
    now = LocalMoment(2026, 3, 10, 9);
    StartProfile();
    EXPECT_EQ(profile->dataPlayer.dayPlay, 1);
    struct Start {
        Moment at;
        int dayPlay;
        const char* what;
    };
    // The rows build on one another, so their order matters. Turning the clock back to the 13th
    // must leave the counted day at the 14th; if it moved back too, the return to the 14th would
    // count that day twice.
    const Start starts[] = {
        {LocalMoment(2026, 3, 10, 23, 50), 1, "same day"},
        {LocalMoment(2026, 3, 11, 0, 5), 2, "just after midnight"},
        {LocalMoment(2026, 3, 14, 12), 3, "three days away count one"},
        {LocalMoment(2026, 3, 14, 18), 3, "same day again"},
        {LocalMoment(2026, 3, 13, 12), 3, "clock turned back a day counts nothing"},
        {LocalMoment(2026, 3, 14, 20), 3, "nor does coming back to the counted day"},
        {LocalMoment(2026, 3, 15, 8), 4, "the next later day counts"},
    };
    for (const Start& s : starts) {
        now = s.at;
        // The day is counted while the profile starts, so each row needs a restart after the clock
        // is moved.
        Restart();
        EXPECT_EQ(profile->dataPlayer.dayPlay, s.dayPlay) << s.what;
    }
}

TEST_F(UserProfileTest, LoadsOnlyWhatTheCataloguesList) {
    // Without this mark the start would run the first-time set-up and add hero 1 to the list.
    store->SetInt("KeyFirstTimePlayGame", 1);
    store->SetInt("keyQuantityCharacter9", 1);
    store->SetInt("keyQuantityCharacter3", 1);
    store->SetInt("keyQuantityCharacter99", 1);
    // A stored quantity of 0 is not ownership, so hero 4 stays out even though its key exists.
    store->SetInt("keyQuantityCharacter4", 0);
    store->SetInt("keyQuantityAchivement504", 6);
    store->SetInt("keyQuantityAchivement999", 2);
    store->SetInt("keyQuantityDailyQuest1007", 12);
    store->SetInt("keyQuantityDailyQuest1500", 3);
    StartProfile();
    // Hero 9 was stored before hero 3, yet 3 comes first, since loading walks the catalogue. Ids
    // 99, 999 and 1500 are not listed there, so their stored amounts are never loaded.
    EXPECT_EQ(OwnedIds(), (std::vector<int>{3, 9})) << "catalogue order, known heroes only";
    ASSERT_EQ(profile->dataPlayer.listAchivementInventory.size(), 1u);
    EXPECT_EQ(profile->GetAchivementQuantity(504), 6);
    EXPECT_EQ(profile->GetAchivementQuantity(999), 0);
    ASSERT_EQ(profile->dataPlayer.listQuestData.size(), 1u);
    EXPECT_EQ(profile->GetDailyQuestQuantity(1007), 12);
    // An unlisted quest has no entry to point to, so callers of this lookup must be ready for
    // null.
    EXPECT_EQ(profile->GetDailyInventory(1500), nullptr);
}

TEST_F(UserProfileTest, DailyQuestProgressAddsAndIsStored) {
    StartProfile();
    const int id = static_cast<int>(DailyQuestTypeId::AMOUNT_KILL_BIRD);
    EXPECT_FALSE(profile->IsHaveThisDaily(id));
    // The first call creates the entry and the second adds to it: 4 + 3 = 7, in memory and in the
    // store.
    EXPECT_TRUE(profile->AddQuantityDaiyQuest(id, 4));
    EXPECT_TRUE(profile->AddQuantityDaiyQuest(id, 3));
    EXPECT_EQ(profile->GetDailyQuestQuantity(id), 7);
    EXPECT_EQ(store->GetInt("keyQuantityDailyQuest1007"), 7);
    profile->pointDailyQuest(25);
    EXPECT_EQ(store->GetInt("DailyQuestPoint"), 25);
    EXPECT_EQ(profile->pointDailyQuest(), 25);
}

TEST_F(UserProfileTest, SettingsAreStoredAndRead) {
    StartProfile();
    profile->SetSettingMusic(TypeSettingMusic::OFF);
    EXPECT_FALSE(profile->IsOnMusic());
    EXPECT_TRUE(profile->IsOnSound());
    // Off is stored as 1, so the number must not be read as an enabled flag.
    EXPECT_EQ(store->GetInt("keySettingMusic"), 1);
    Restart();
    EXPECT_FALSE(profile->IsOnMusic());
    profile->SetSettingMusic(TypeSettingMusic::ON);
    EXPECT_TRUE(profile->IsOnMusic());
}

TEST_F(UserProfileTest, SecondInitDoesNothing) {
    StartProfile();
    profile->UpdateCoin(10);
    store->SetInt("keyDataUserCOIN", 999);  // would show if the profile reloaded
    // The controller is already initialised, so this call leaves its 10 coins alone and does not
    // read the 999.
    profile->Init(ProfileLinks{prefs(), events.get(), nullptr});
    EXPECT_EQ(profile->GetCoin(), 10);
}

TEST_F(UserProfileTest, WithoutABusChangesAreStillStored) {
    profile = std::make_unique<UserProfileController>();
    // Neither a bus nor a catalogue is linked here; changes, wins and the tiers that follow from
    // them must all work without either.
    profile->Init(ProfileLinks{prefs(), nullptr, nullptr});
    EXPECT_TRUE(profile->UpdateCoin(30));
    Win(5);
    EXPECT_EQ(store->GetInt("keyDataUserCOIN"), 30);
    EXPECT_TRUE(profile->IsHaveThisAchivement(Id(IdAchivement::IM_A_PRO_3)));
    EXPECT_EQ(OwnedIds(), std::vector<int>{1}) << "the maps stand in for a missing catalogue";
}

TEST_F(UserProfileTest, TestSwitchesWorkOnlyInDevelopmentBuilds) {
    // Both keys are bait: if the wipe runs, the 77 coins and the set-up mark disappear together.
    store->SetInt("keyDataUserCOIN", 77);
    store->SetInt("KeyFirstTimePlayGame", 1);
    removeDataTest = true;
    initDataTest = true;
    StartProfile();
#ifdef NDEBUG
    EXPECT_EQ(profile->GetCoin(), 77) << "a release build never wipes progress";
    // The set-up mark survived, so this counts as a later start and no first-run hero is given.
    EXPECT_TRUE(OwnedIds().empty());
#else
    // The wipe runs before the test values are filled in; the other way round they would be lost
    // again.
    EXPECT_EQ(profile->GetCoin(), 9000);
    EXPECT_EQ(profile->GetDiamon(), 10000);
    EXPECT_EQ(profile->dataPlayer.dayRewarded, 200);
    EXPECT_EQ(OwnedIds(), std::vector<int>{1}) << "wiped, so set up as a first run";
#endif
}

}  // namespace
}  // namespace parabola
