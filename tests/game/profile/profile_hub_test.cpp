/*
 * Runs the profile inside the real data hub: scenes are loaded, the hub creates or finds its
 * profile, and calls on the hub are followed into the store and onto the event bus. The fixture
 * installs its own store before any scene loads, so the hub picks that one up. Tests that need
 * existing progress plant keys before the load, because the profile reads them as the hub wakes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"
#include "tests/game/foundation/game_scene_fixture.h"
#include "tests/game/profile/profile_fixture.h"

namespace parabola {
namespace {

class ProfileHubTest : public testing::GameSceneTest {
  protected:
    ProfileHubTest() {
        // Loading and installing happen in the constructor so that both are done before a test
        // creates a hub.
        store.Load();
        PlayerPrefManager::Install(&store);
    }
    ~ProfileHubTest() override { PlayerPrefManager::Install(nullptr); }

    // Declared before the store, which is opened on its path; on the way out the store is
    // destroyed first and the folder removed after it.
    testing::TempFolder folder;
    engine::PreferenceStore store{folder.path()};
};

TEST_F(ProfileHubTest, HubCreatesAndLoadsTheProfileOverTheInstalledStore) {
    // Marks the profile as already set up, so the start loads the planted coins as an existing
    // player's.
    store.SetInt("KeyFirstTimePlayGame", 1);
    store.SetInt("keyDataUserCOIN", 321);
    Load(kSceneStart);
    DataManager* hub = DataManager::instance;
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->userProfile, nullptr);
    EXPECT_TRUE(hub->userProfile->isInit);
    EXPECT_EQ(hub->userProfile->dataController, hub);
    EXPECT_EQ(&hub->prefs.store(), &store);
    EXPECT_EQ(hub->userProfile->GetCoin(), 321);

    // A later scene's hub destroys itself; the profile stays the first one.
    UserProfileController* profile = hub->userProfile;
    Load(kSceneLobby);
    Step();
    EXPECT_EQ(DataManager::instance->userProfile, profile);
}

TEST_F(ProfileHubTest, NewAchivementThroughTheHubIsCountedAndAnnounced) {
    Load(kSceneStart);
    DataManager* hub = DataManager::instance;
    std::vector<int> announced, coins;
    hub->eventManager->SendGetNewAchivement.Add(this, 1, [&](int id) { announced.push_back(id); });
    hub->eventManager->SendUpdateUICoin.Add(this, 1, [&](int total) { coins.push_back(total); });

    hub->YouGetNewAchivement(static_cast<int>(IdAchivement::HEAD_SHOT));
    EXPECT_EQ(announced, std::vector<int>{static_cast<int>(IdAchivement::HEAD_SHOT)});
    EXPECT_EQ(hub->userProfile->GetAchivementQuantity(504), 1);
    EXPECT_EQ(store.GetInt("keyQuantityAchivement504"), 1);

    hub->YouGetNewAchivement(static_cast<int>(IdAchivement::WIN));  // and the first pro tier
    // 504 is left from the head shot. The win then announces the tier it reaches, 523, before its
    // own id, 500, because the tiers are granted while the win is being counted and the hub
    // announces the win afterwards.
    EXPECT_EQ(announced, (std::vector<int>{504, 523, 500}));

    hub->userProfile->UpdateCoin(40);
    EXPECT_EQ(coins, std::vector<int>{40});
}

TEST_F(ProfileHubTest, TestSwitchesSetOnTheObjectApplyWhenTheHubWakes) {
    store.SetInt("KeyFirstTimePlayGame", 1);
    engine::Object* obj = Make("DataManager");
    obj->AddComponent<EventManager>();
    auto* profile = obj->AddComponent<UserProfileController>();
    // The switch has to be set before the hub component is added below, because adding it starts
    // the profile. The hub adopts the bus and profile already on its object.
    profile->isInitDataTest = true;
    obj->AddComponent<DataManager>();
    ASSERT_EQ(DataManager::instance->userProfile, profile);
#ifdef NDEBUG
    // With NDEBUG defined the switch is ignored and the empty store's 0 coins remain.
    EXPECT_EQ(profile->GetCoin(), 0);
#else
    EXPECT_EQ(profile->GetCoin(), 9000);
#endif
}

TEST_F(ProfileHubTest, DailyResetClearsPointsClaimsAndProgress) {
    Load(kSceneStart);
    DataManager* hub = DataManager::instance;
    ASSERT_NE(hub->dataShop, nullptr);
    ASSERT_FALSE(hub->dataShop->listDailyQuestData.empty());
    const int questId = hub->dataShop->listDailyQuestData.front().id;
    // The progress key ends in this type's number, 1009, while the claim further down goes by the
    // quest's own id from the catalogue.
    const int typeId = static_cast<int>(DailyQuestTypeId::AMOUNT_HEADSHOT);
    hub->SetPointDailyGift(40);
    hub->SetReceiveDailyGiftPointLevel(2);
    hub->SetReceivedGift(questId, true);
    hub->userProfile->AddQuantityDaiyQuest(typeId, 3);

    hub->ResetDailyQuestStuff();
    EXPECT_EQ(hub->GetPointDailyGift(), 0);
    EXPECT_EQ(hub->GetReceiveDailyGiftPointLevel(), -1);
    EXPECT_FALSE(hub->IsGiftReceived(questId));
    // Reading 0 and not the fallback 9 shows that the reset writes a zero and keeps the key.
    EXPECT_EQ(store.GetInt("keyQuantityDailyQuest1009", 9), 0);
    EXPECT_EQ(hub->userProfile->GetDailyQuestQuantity(typeId), 0);
}

}  // namespace
}  // namespace parabola
