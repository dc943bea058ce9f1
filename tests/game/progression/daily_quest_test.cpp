// The daily-quest layer opened from the lobby: rows follow the day's progress, a quest pays once
// (doubled once by a video), point gifts are claimed one by one, each reward kind pays as itself,
// and the next day's first start clears the day.
#include <gtest/gtest.h>

#include <chrono>

#include "game/foundation/daily_quest_ids.h"
#include "game/profile/daily_quest_rule.h"
#include "game/profile/wall_clock.h"
#include "game/ui/ui_canvas_popup.h"
#include "tests/game/progression/progression_fixture.h"

namespace parabola {
namespace {

using testing::ProgressionTest;
using Q = DailyQuestTypeId;
using R = ResultShowVideosReward;

class DailyQuestTest : public ProgressionTest {
  protected:
    ~DailyQuestTest() override { WallClock::SetOffset(std::chrono::seconds{0}); }
    static void Add(UserProfileController& p, Q type, int amount) {
        ASSERT_TRUE(p.AddQuantityDaiyQuest(int(type), amount));
    }
    DailQuestView& View() { return quests->dailyQuestView.landscape(); }
    // The row of the quest with this catalogue id.
    DailyQuestUIElement& Row(int questId) {
        for (DailyQuestUIElement& row : View().listQuest)
            if (quests->listQuestData[size_t(row.index)].id == questId) return row;
        ADD_FAILURE() << "no row for quest " << questId;
        return View().listQuest.front();
    }
    float RowY(int questId) {
        return Row(questId).root->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
    ElementGiftPoint& Gift(int index) { return View().listRewardPoint[size_t(index)]; }
    void Reopen() {
        quests->Close();
        Wait(0.5f);
        quests = OpenQuests();
        ASSERT_NE(quests, nullptr);
    }
    int Points() const { return hub->prefs.GetPointDailyGift(); }
    std::string PopupTitle() {
        auto* popup = layers->GetLayer<UICanvasPopup>();
        return popup && LayerOpen(UICanvasKey::POPUP) ? popup->txtTitle->text : std::string();
    }

    DailyQuestController* quests = nullptr;
};

TEST_F(DailyQuestTest, RowsShowTheDaysProgressAndPutDoneQuestsFirst) {
    // Shipped quests: 1 wins against the computer (goal 2), 2 friend duels (1), 5 chests (1),
    // 8 head shots (3).
    OpenLobby([](UserProfileController& p) {
        Add(p, Q::AMOUNT_HEADSHOT, 5);
        Add(p, Q::AMOUNT_PLAY_MODE_VS_COMP, 1);
    });
    EXPECT_TRUE(Shown(view->objDailyQuestNoti));
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    struct Case {
        int questId;
        const char* text;
        float fill;
        bool done;
    };
    const Case cases[] = {{8, "5/3", 1.0f, true}, {1, "1/2", 0.5f, false}, {2, "0/1", 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questId);
        quests->dailyQuestView.ForBoth([&](DailQuestView& v) {
            for (DailyQuestUIElement& row : v.listQuest) {
                if (quests->listQuestData[size_t(row.index)].id != c.questId) continue;
                EXPECT_EQ(row.txtProcess->text, c.text);
                EXPECT_FLOAT_EQ(row.imgFiller->fillAmount, c.fill);
                EXPECT_EQ(row.btnComplete->btnClicker->enabled(), c.done);
                EXPECT_EQ(row.btnClaimx2->gameObject()->activeSelf(), c.done);
                EXPECT_EQ(row.objNotify->activeSelf(), c.done);
            }
        });
    }
    // The only done quest is the first row though it is last in the catalogue.
    EXPECT_LT(RowY(8), RowY(1));
    EXPECT_LT(RowY(1), RowY(2));

    // A chest opened from the lobby counts at once.
    quests->Close();
    Wait(0.5f);
    OpenChestController* chest = OpenFreeChest();
    ASSERT_NE(chest, nullptr);
    TapButton(chest->listOpenChestView.landscape().btnClaim);
    Wait(1.5f);
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(Row(5).txtProcess->text, "1/1");
    EXPECT_TRUE(Row(5).objNotify->activeSelf());
}

TEST_F(DailyQuestTest, AQuestPaysOnceAndAVideoDoublesItOnce) {
    struct Case {
        const char* name;
        int questId;
        std::vector<R> answers;  // empty: the claim button
        int coins, gems, points;
        const char* popup;  // a video that pays nothing explains why
    };
    // Shipped rewards: quest 1 100 coins and 10 points, 2 50 coins and 10, 3 5 gems and 20,
    // 8 120 coins and 20.
    const Case cases[] = {
        {"claim", 1, {}, 100, 0, 10, nullptr},
        {"video", 2, {R::FINISHED}, 100, 0, 10, nullptr},
        {"video answered twice", 3, {R::FINISHED, R::FINISHED}, 0, 10, 20, nullptr},
        {"video skipped", 8, {R::SKIPPED}, 0, 0, 0, "You Skipped"},
        {"video failed", 8, {R::FAILED}, 0, 0, 0, "Can't load video"},
        {"claim after the failed video", 8, {}, 120, 0, 20, nullptr},
    };
    OpenLobby([](UserProfileController& p) {
        Add(p, Q::AMOUNT_PLAY_MODE_VS_COMP, 2);
        Add(p, Q::AMOUNT_PLAY_MODE_VS_FRIEND, 1);
        Add(p, Q::AMOUNT_PLAY_MODE_TOUR, 1);
        Add(p, Q::AMOUNT_HEADSHOT, 3);
    });
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = Coins(), gems = Gems(), points = Points();
        DailyQuestUIElement& row = Row(c.questId);
        // Claimed quests leave, so the next one is the top row, under the finger.
        ASSERT_EQ(RowY(c.questId), 0.0f);
        videoAnswers = c.answers;
        TapButton(c.answers.empty() ? row.btnComplete : row.btnClaimx2);
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Gems() - gems, c.gems);
        EXPECT_EQ(Points() - points, c.points);
        const bool paid = c.points > 0;
        EXPECT_EQ(row.root->activeSelf(), !paid);
        EXPECT_EQ(PopupTitle(), c.popup ? c.popup : "");
        if (c.popup) {
            layers->GetLayer<UICanvasPopup>()->Close();
            Frame();
        }
    }
    // The paid quests stay paid when the layer opens again.
    Reopen();
    for (int id : {1, 2, 3, 8})
        EXPECT_FALSE(Row(id).root->activeSelf()) << id;
    EXPECT_FALSE(Shown(view->objDailyQuestNoti));
    EXPECT_EQ(Points(), 60);
}

TEST_F(DailyQuestTest, PointGiftsAreClaimedOneByOne) {
    // Shipped gifts: 30 points 100 coins; 60 points 200 coins and 5 gems; 100 points 300 coins
    // and 10 gems.
    OpenLobby();
    hub->prefs.SetPointDailyGift(100);
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    struct Step {
        int gift;
        int coins, gems;
        bool shown[3];  // the three gifts afterwards
    };
    const Step steps[] = {
        {2, 300, 10, {true, true, false}},
        {0, 100, 0, {false, true, false}},
        {1, 200, 5, {false, false, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gift);
        const int coins = Coins(), gems = Gems();
        TapButton(Gift(s.gift).btReceiveGift);
        EXPECT_EQ(Coins() - coins, s.coins);
        EXPECT_EQ(Gems() - gems, s.gems);
        Reopen();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Gift(k).root->activeSelf(), s.shown[k]) << "gift " << k;
    }
    EXPECT_EQ(Points(), 100);  // gifts spend no points
}

TEST_F(DailyQuestTest, AGiftShortOfPointsExplainsAndPaysNothing) {
    OpenLobby();
    hub->prefs.SetPointDailyGift(40);
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    const int coins = Coins(), gems = Gems();
    TapButton(Gift(1).btReceiveGift);
    EXPECT_EQ(PopupTitle(), "Opp!");
    EXPECT_EQ(layers->GetLayer<UICanvasPopup>()->txtInfo->text, "Get enough point to get gift");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Gift(1).root->activeSelf());
    EXPECT_FALSE(IsPointGiftClaimed(hub->prefs, 1));
}

TEST_F(DailyQuestTest, EachRewardKindPaysAsItself) {
    constexpr int kHero = 15;
    // Quest 2 (one friend duel) pays a hero and coins; gift 0 a hero and gems.
    EditShop([](DataShopController& shop) {
        for (DailyQuestData& q : shop.listDailyQuestData)
            if (q.id == 2)
                q.baseDataGift = {{RewardType::CHARACTER, kHero, 1},
                                  {RewardType::BASE_ITEM, kBaseItemCoin, 40}};
        shop.dailyGiftPoint.listGift[0].listGift = {{RewardType::CHARACTER, kHero, 1},
                                                    {RewardType::BASE_ITEM, kBaseItemDiamond, 7}};
    });
    OpenLobby([](UserProfileController& p) { Add(p, Q::AMOUNT_PLAY_MODE_VS_FRIEND, 1); });
    ASSERT_FALSE(profile->IsHaveThisCharacter(kHero));
    const int heroes = Heroes();
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(Row(2).items[0].txtAmount->text, "Hero");

    // Doubled by the video: the coins twice, the hero once.
    int coins = Coins(), gems = Gems();
    TapButton(Row(2).btnClaimx2);
    EXPECT_TRUE(profile->IsHaveThisCharacter(kHero));
    EXPECT_EQ(Heroes(), heroes + 1);
    EXPECT_EQ(Coins() - coins, 80);
    EXPECT_EQ(Gems(), gems);

    // The gift's hero is owned already: only its gems are paid.
    hub->prefs.SetPointDailyGift(30);
    Reopen();
    coins = Coins();
    TapButton(Gift(0).btReceiveGift);
    EXPECT_EQ(Heroes(), heroes + 1);
    EXPECT_EQ(Gems() - gems, 7);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(DailyQuestTest, TheNextDaysFirstStartClearsQuestsPointsAndGifts) {
    OpenLobby([](UserProfileController& p) { Add(p, Q::AMOUNT_PLAY_MODE_VS_FRIEND, 1); });
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    TapButton(Row(2).btnComplete);
    hub->prefs.SetPointDailyGift(40);
    Reopen();
    TapButton(Gift(0).btReceiveGift);
    ASSERT_TRUE(IsPointGiftClaimed(hub->prefs, 0));
    ASSERT_FALSE(Row(2).root->activeSelf());

    // The game stops and starts again tomorrow.
    engine.scenes().active().Destroy(hub->gameObject());
    Frame();
    ASSERT_EQ(DataManager::instance, nullptr);
    WallClock::SetOffset(std::chrono::hours{24});
    Load(kSceneStart);
    hub = DataManager::instance;
    ASSERT_NE(hub, nullptr);
    profile = hub->userProfile;
    ReopenLobby();
    EXPECT_FALSE(Shown(view->objDailyQuestNoti));
    quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(View().txtCompleteQuest->text, "0");
    EXPECT_TRUE(Row(2).root->activeSelf());
    EXPECT_EQ(Row(2).txtProcess->text, "0/1");
    EXPECT_FALSE(IsPointGiftClaimed(hub->prefs, 0));
    EXPECT_TRUE(Gift(0).root->activeSelf());
}

}  // namespace
}  // namespace parabola
