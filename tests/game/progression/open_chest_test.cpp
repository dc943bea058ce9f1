// The chest layer opened from the lobby's free chest: what each way of taking the reward pays,
// hero rewards, the draw by the number of chests opened, and that a drawn chest is paid once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/profile/chest_rule.h"
#include "game/ui/ui_canvas_popup.h"
#include "tests/game/progression/progression_fixture.h"

namespace parabola {
namespace {

using testing::ProgressionTest;
using R = ResultShowVideosReward;

// The id of the hero that entry 8 of the shipped chest table pays. The fifty-first chest test
// relies on that match, so a change to that entry has to be carried over here.
constexpr int kHeroOfEntry8 = 15;

// Returns a reference into the hub's own table without checking the index. The tests copy the
// entry, so the copy stays usable after the hub is destroyed.
const OpenChestdata& Entry(const DataManager* hub, int index) {
    return hub->dataShop->listDataOpenChest[size_t(index)];
}

// All cases share one lobby and one profile, so the opened count grows from case to case while
// payments are measured as differences from each case's start.
TEST_F(ProgressionTest, EachWayOfTakingAChestPaysItOnce) {
    struct Case {
        const char* name;
        std::vector<R> answers;  // the video's answers; empty: the claim button
        // A second FINISHED answer must leave this at 2: the doubled reward is paid once, not once
        // per answer.
        int multiplier;          // of the drawn amount, in the end
        const char* popup;       // the popup's title after the video, if any
    };
    const Case cases[] = {
        {"claim", {}, 1, nullptr},
        {"video", {R::FINISHED}, 2, nullptr},
        {"video answered twice", {R::FINISHED, R::FINISHED}, 2, nullptr},
        {"video skipped, then claim", {R::SKIPPED}, 1, "You Skipped"},
        {"video failed, then claim", {R::FAILED}, 1, "Can't load video"},
        {"video could not load, then claim", {R::CANT_LOAD}, 1, "Can't load video"},
    };
    OpenLobby();
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening a chest spends a free one, so each case is granted its own.
        ASSERT_TRUE(profile->UpdateAmountFreeChest(1));
        const int coins = Coins(), gems = Gems();
        OpenChestController* chest = OpenFreeChest();
        ASSERT_NE(chest, nullptr);
        ++opened;
        // Counted, and the draw stored, before it is taken.
        EXPECT_EQ(profile->dataPlayer.timeOpenChest, opened);
        EXPECT_EQ(profile->GetDailyQuestQuantity(int(DailyQuestTypeId::AMOUNT_CHEST_OPEN)), opened);
        // PendingChest is an optional, so an empty one also fails this comparison. The stored
        // index must be the one on show, since a restart pays from the stored index.
        ASSERT_EQ(PendingChest(hub->prefs), chest->indexReward);
        // The first chests draw from the first three entries: coins or gems.
        ASSERT_GE(chest->indexReward, 0);
        // The six cases draw with 0 to 5 chests opened before, inside the band that ends at 10 and
        // holds entries 0 to 2.
        ASSERT_LE(chest->indexReward, 2);
        const OpenChestdata item = Entry(hub, chest->indexReward);
        OpenChestView& v = chest->listOpenChestView.landscape();
        ASSERT_TRUE(Shown(v.objResult));
        EXPECT_EQ(v.txtDescription->text, "+ " + std::to_string(item.quantity));
        // Showing the result pays nothing; the balances move only once the reward is taken.
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);

        if (!c.answers.empty()) {
            videoAnswers = c.answers;
            TapButton(v.btn2xWatch);
            auto* popup = layers->GetLayer<UICanvasPopup>();
            if (c.popup) {
                ASSERT_NE(popup, nullptr);
                EXPECT_TRUE(LayerOpen(UICanvasKey::POPUP));
                EXPECT_EQ(popup->txtTitle->text, c.popup);
                // Nothing paid yet; the chest stays open and can be claimed.
                EXPECT_EQ(Coins(), coins);
                EXPECT_EQ(Gems(), gems);
                EXPECT_TRUE(Shown(v.btnClaim));
                popup->Close();
                Frame();
            } else {
                // A finished video has already paid, so both buttons go, leaving no second way to
                // take the same chest.
                EXPECT_FALSE(Shown(v.btnClaim));
                EXPECT_FALSE(Shown(v.btn2xWatch));
                EXPECT_EQ(v.txtDescription->text, "+ " + std::to_string(item.quantity * 2));
            }
        }
        // Still shown after the plain opening and after a video that paid nothing; a finished
        // video skips this tap.
        if (Shown(v.btnClaim)) TapButton(v.btnClaim);
        EXPECT_FALSE(Shown(v.btnClaim));
        EXPECT_FALSE(Shown(v.btn2xWatch));
        // Nothing here closes the layer: it has to close by itself within this wait.
        Wait(1.5f);
        EXPECT_FALSE(LayerOpen(UICanvasKey::OPEN_CHEST));
        // A drawn entry of 50 coins with multiplier 2 must add 100 coins and 0 gems. Checking both
        // currencies also catches a payment in the wrong one.
        const int paid = item.quantity * c.multiplier;
        EXPECT_EQ(Coins() - coins, item.id == kBaseItemCoin ? paid : 0);
        EXPECT_EQ(Gems() - gems, item.id == kBaseItemDiamond ? paid : 0);
        // A draw left stored here would be paid again by the next start.
        EXPECT_FALSE(PendingChest(hub->prefs).has_value());
    }
}

TEST_F(ProgressionTest, TheFiftyFirstChestGivesItsHeroWithoutAVideoOffer) {
    // With 50 chests already counted, the next draw can only give entry 8, whatever the random
    // numbers are.
    OpenLobby([](UserProfileController& p) { ASSERT_TRUE(p.UpdateTimeOpenChest(50)); });
    ASSERT_FALSE(profile->IsHaveThisCharacter(kHeroOfEntry8));
    const int heroes = Heroes(), coins = Coins(), gems = Gems();
    OpenChestController* chest = OpenFreeChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->indexReward, 8);
    chest->listOpenChestView.ForBoth([&](OpenChestView& v) {
        EXPECT_EQ(v.txtDescription->text, "Unlock");
        EXPECT_TRUE(v.objDemo->gameObject()->activeSelf());
        EXPECT_FALSE(v.objImgIcon->gameObject()->activeSelf());
        // A hero is owned or not, so there is no amount for a video to double.
        EXPECT_FALSE(v.btn2xWatch->gameObject()->activeSelf());
    });
    TapButton(chest->listOpenChestView.landscape().btnClaim);
    Wait(1.5f);
    EXPECT_TRUE(profile->IsHaveThisCharacter(kHeroOfEntry8));
    EXPECT_EQ(Heroes(), heroes + 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(ProgressionTest, AHeroChestForAHeroAlreadyOwnedAddsNothing) {
    // Every entry the first chests draw from is the same hero.
    EditShop([](DataShopController& shop) {
        // These are the entries open to a player with at most 10 chests opened, so both rounds
        // below draw the hero for certain.
        for (int i = 0; i < 3; ++i)
            shop.listDataOpenChest[size_t(i)] = {RewardType::CHARACTER, kHeroOfEntry8, 1};
    });
    OpenLobby();
    const int heroes = Heroes(), coins = Coins(), gems = Gems();
    // Round 0 unlocks the hero and round 1 finds it owned. The baselines are taken before the
    // loop, so the same expected values hold in both rounds: one hero more, no coins or gems in
    // its place.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(profile->UpdateAmountFreeChest(1));
        OpenChestController* chest = OpenFreeChest();
        ASSERT_NE(chest, nullptr);
        TapButton(chest->listOpenChestView.landscape().btnClaim);
        Wait(1.5f);
        EXPECT_TRUE(profile->IsHaveThisCharacter(kHeroOfEntry8));
        EXPECT_EQ(Heroes(), heroes + 1);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
    }
}

TEST_F(ProgressionTest, ADrawnChestIsPaidByTheNextStartWhenTheLayerNeverResolvedIt) {
    OpenLobby();
    const int coins = Coins(), gems = Gems();
    // Tapped directly because OpenFreeChest returns with the result already shown, and this test
    // has to stop before that.
    Tap(view->btnOpenChest);
    Wait(1.0f);  // still rolling
    std::optional<int> pending = PendingChest(hub->prefs);
    ASSERT_TRUE(pending.has_value());
    const OpenChestdata item = Entry(hub, *pending);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    // The game stops here; the next start finds the stored draw and pays it.
    engine.scenes().active().Destroy(hub->gameObject());
    // The old hub must be gone before the start scene loads, or the check after it could find the
    // old instance.
    Frame();
    ASSERT_EQ(DataManager::instance, nullptr);
    Load(kSceneStart);
    hub = DataManager::instance;
    ASSERT_NE(hub, nullptr);
    // The old profile pointer belonged to the destroyed hub, so both are taken anew before
    // anything is read.
    profile = hub->userProfile;
    EXPECT_EQ(Coins() - coins, item.id == kBaseItemCoin ? item.quantity : 0);
    EXPECT_EQ(Gems() - gems, item.id == kBaseItemDiamond ? item.quantity : 0);
    EXPECT_FALSE(PendingChest(hub->prefs).has_value());
    // The chest was counted when it was drawn; paying it at the start must not count it again.
    EXPECT_EQ(profile->dataPlayer.timeOpenChest, 1);
}

TEST(ChestDraw, TheBandFollowsTheNumberOfChestsOpenedBefore) {
    struct Band {
        int opened, lo, hi;
    };
    // Counts on both sides of each change: 10 and 11, 15 and 16, 30 and 31. Only 50 gives entry 8;
    // 51 returns to entries 4 to 7.
    const Band bands[] = {{0, 0, 2},  {10, 0, 2}, {11, 0, 5}, {15, 0, 5}, {16, 3, 6}, {30, 3, 6},
                          {31, 4, 7}, {49, 4, 7}, {50, 8, 8}, {51, 4, 7}, {400, 4, 7}};
    // The fixed seed keeps the draws the same from run to run.
    engine::Random random(11);
    for (const Band& b : bands) {
        SCOPED_TRACE(b.opened);
        // Both start outside the table's indices 0 to 8, so the first draw replaces them: a first
        // 4 sets lo and hi to 4.
        int lo = 99, hi = -1;
        // Enough draws for both ends of a band of at most six entries to turn up, since the checks
        // below want the exact ends and not just values within them.
        for (int i = 0; i < 400; ++i) {
            const int k = GetLogicOpenChest(b.opened, random, 9);
            lo = std::min(lo, k);
            hi = std::max(hi, k);
        }
        EXPECT_EQ(lo, b.lo);
        EXPECT_EQ(hi, b.hi);
    }
    // A shorter table never gives an entry past its end.
    EXPECT_EQ(GetLogicOpenChest(50, random, 5), 4);
}

}  // namespace
}  // namespace parabola
