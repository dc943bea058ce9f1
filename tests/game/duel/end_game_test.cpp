// The end of a match: the outcome in the hub and the stored counts, the streaks, the advert
// counter, the duelists' end states and the HUD hiding 5 s later.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/duel/state_player_controller.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/services/ads_network_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

using namespace match_keys;

// Each test seeds the stored counts, starts a duel, and ends it by raising the end request with
// the winner's id, where 0 is the local duelist. The outcome is then read from the records, the
// hub, the duelists and the recording feedback. Seeding comes before the start, and the results
// are read straight after the request, except for the HUD, which needs time to pass.
class EndGameTest : public DuelTest {
  protected:
    void End(int idWin) { EventManagerIngame::instance->RequestEndGame.Raise(true, idWin); }
};

TEST_F(EndGameTest, StreaksAndWinsFollowTheOutcomeByMode) {
    struct Case {
        TYPE_MODE mode;
        int idWin;
        std::string_view grows, resets;  // empty: no streak key of the mode
        bool localWin;
    };
    const Case cases[] = {
        {TYPE_MODE::AI_OFFLINE, 0, kWinComboOffline, kLoseComboOffline, true},
        {TYPE_MODE::AI_OFFLINE, 1, kLoseComboOffline, kWinComboOffline, false},
        {TYPE_MODE::AI_ONLINE, 0, kWinComboOnline, kLoseComboOnline, true},
        {TYPE_MODE::AI_ONLINE, 1, kLoseComboOnline, kWinComboOnline, false},
        {TYPE_MODE::FRIENDS, 0, {}, {}, true},
        {TYPE_MODE::TOURNAMENT, 1, {}, {}, false},
    };
    // One fixture serves all the cases and its records outlive each duel, so every pass seeds them
    // again.
    for (const Case& c : cases) {
        // The last digit of the trace is the winner's id and the digits before it are the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.idWin);
        // Starting from 3 keeps the three outcomes apart: a streak that grows reads 4, one that
        // resets reads 0, and one left alone still reads 3.
        for (auto key : {kWinComboOffline, kLoseComboOffline, kWinComboOnline, kLoseComboOnline})
            records.SetInt(key, 3);
        records.SetInt(kNumberWin, 9);
        StartDuel(c.mode);
        // Read after the duel has started, so saves made while loading don't count towards the
        // single one expected from the end.
        const int saves = records.saveCount;
        End(c.idWin);
        EXPECT_EQ(records.GetInt(kNumberWin), c.localWin ? 10 : 9);
        EXPECT_EQ(DataManager::instance->isPlayerMineWin, c.localWin);
        EXPECT_EQ(records.saveCount, saves + 1) << "the store is saved in every mode";
        if (c.grows.empty()) {
            for (auto key :
                 {kWinComboOffline, kLoseComboOffline, kWinComboOnline, kLoseComboOnline})
                EXPECT_EQ(records.GetInt(key), 3) << key;
        } else {
            EXPECT_EQ(records.GetInt(c.grows), 4);
            EXPECT_EQ(records.GetInt(c.resets), 0);
        }
    }
}

TEST_F(EndGameTest, BothDuelistsEnterTheirEndStateAndTheWinnerCelebrates) {
    records.SetInt(kNumberWin, 9);
    StartDuel(TYPE_MODE::AI_OFFLINE);
    End(1);
    for (int id : {0, 1})
        EXPECT_EQ(Player(id)->stateController->currentState,
                  Player(id)->stateController->endgameState);
    EXPECT_FALSE(Player(0)->parameterPlayer.isWin);
    EXPECT_TRUE(Player(1)->parameterPlayer.isWin);
    EXPECT_EQ(Player(0)->nameAniCurrent, "finish");
    EXPECT_EQ(Player(1)->nameAniCurrent, "idle-menu");
    EXPECT_EQ(feedback.sounds.back(), "UIWin") << "the AI's win sounds like any other";
}

TEST_F(EndGameTest, HudHidesFiveSecondsAfterTheRequest) {
    records.SetInt(kNumberWin, 9);
    StartDuel(TYPE_MODE::AI_OFFLINE);
    int hidden = 0;
    EventManagerIngame::instance->SendHideCavas.Add(this, 1, [&] { ++hidden; });
    End(0);
    // The two steps bracket the delay: nothing at 4.9 s, exactly one event by 5.1 s.
    StepSeconds(4.9f);
    EXPECT_EQ(hidden, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(hidden, 1);
    EventManagerIngame::instance->SendHideCavas.Remove(this, 1);
}

TEST_F(EndGameTest, TryHardNeedsALocalWinBelowAFifthOfFullHealth) {
    struct Case {
        int idWin;
        float hpMine, hpOther;
        bool granted;
    };
    // With full health at 100 the limit is 20 and is strict, so 19 earns it and 20 does not. The
    // last two cases are losses: low health doesn't help the local duelist, nor does a winning
    // opponent left with 5.
    const Case cases[] = {
        {0, 19.0f, 50.0f, true},
        {0, 20.0f, 50.0f, false},
        {1, 19.0f, 5.0f, false},
        {1, 50.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        records.SetInt(kNumberWin, 9);
        StartDuel(TYPE_MODE::AI_OFFLINE);
        // The feedback sink lives as long as the test, so a grant from an earlier case would be
        // counted again.
        feedback.achivements.clear();
        // The heroes' own maximum is replaced after the start, so the case values read as
        // percentages whatever hero is loaded.
        for (PlayerController* p : Match()->listPlayer)
            p->parameterPlayer.hpMax = 100.0f;
        Player(0)->parameterPlayer.hp = c.hpMine;
        Player(1)->parameterPlayer.hp = c.hpOther;
        End(c.idWin);
        const bool granted = std::count(feedback.achivements.begin(), feedback.achivements.end(),
                                        static_cast<int>(IdAchivement::TRY_HARD)) == 1;
        EXPECT_EQ(granted, c.granted) << c.idWin << " " << c.hpMine;
    }
}

// The game's advert controller: no network, so every interstitial counts as shown.
class AdvertPacingTest : public EndGameTest {
  protected:
    // The controller must outlive the scene it is made in, since every StartDuel loads another
    // one.
    AdvertPacingTest() {
        engine::Object* o = engine.scenes().active().CreateObject("Ads");
        engine.scenes().DontDestroyOnLoad(o);
        o->AddComponent<AdsNetworkController>();
    }
};

// Both matches are losses, so the win count stays at 5 and only the advert counter moves: 0 to 1,
// then to 2, which shows an advert and sets it back to 0.
TEST_F(AdvertPacingTest, CounterGrowsEveryMatchAndResetsWhenAnAdvertShowed) {
    ASSERT_NE(AdsNetworkController::instance, nullptr);
    records.SetInt(kNumberWin, 5);
    records.SetInt(kKeyShowAds, 0);
    StartDuel(TYPE_MODE::AI_OFFLINE);
    End(1);
    EXPECT_EQ(records.GetInt(kKeyShowAds), 1) << "below two matches no interstitial is tried";
    StartDuel(TYPE_MODE::AI_OFFLINE);
    End(1);
    EXPECT_EQ(records.GetInt(kKeyShowAds), 0) << "the second match showed one";
}

// A counter of 5 is well past the two matches needed, so the single win is what holds the advert
// back.
TEST_F(AdvertPacingTest, BeginnersAreNotShownInterstitials) {
    records.SetInt(kNumberWin, 1);
    records.SetInt(kKeyShowAds, 5);
    StartDuel(TYPE_MODE::FRIENDS);
    End(1);
    EXPECT_EQ(records.GetInt(kKeyShowAds), 6) << "the counter still grows";
}

TEST_F(EndGameTest, WithoutAnAdvertControllerTheCounterStillGrows) {
    // Guards the premise: with a controller present, 5 wins and a counter of 4 would show an
    // advert and leave 0 instead.
    ASSERT_EQ(AdsNetworkController::instance, nullptr);
    records.SetInt(kNumberWin, 5);
    records.SetInt(kKeyShowAds, 3);
    StartDuel(TYPE_MODE::AI_OFFLINE);
    End(0);
    EXPECT_EQ(records.GetInt(kKeyShowAds), 4);
}

}  // namespace
}  // namespace parabola::testing
