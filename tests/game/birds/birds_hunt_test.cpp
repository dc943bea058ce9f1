// The hunt through its real scene: the wave schedule and speed-up by game time, the pay-out of
// each bird kind, the clock with its bonuses, the one continue, and the pause rules.
#include <gtest/gtest.h>

#include <set>

#include "app/game_module.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "game/birds/bird_unit.h"
#include "game/birds/ui_in_game_bird.h"
#include "game/effects/score_bubble.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/match_ui/end_game_controller.h"
#include "game/match_ui/end_game_view.h"
#include "game/profile/user_profile_controller.h"
#include "game/progression/ui_popup_achivement.h"
#include "game/ui/ui_canvas_controller.h"
#include "tests/game/birds/birds_fixture.h"

namespace parabola::testing {
namespace {

// Every bird the spawner has put on screen so far, by object.
struct SpawnLog {
    std::set<BirdUnit*> seen;
    int normal = 0;
    int special = 0;
    void Look(const BirdsSpawnManager& spawner) {
        for (BirdUnit* b : spawner.listBirdLiving)
            if (seen.insert(b).second) (b->id >= 3 ? special : normal) += 1;
    }
};

TEST_F(BirdsTest, FirstWaveComesAfterOneSecondThenASpecialBirdAndASpeedUpAtTenSeconds) {
    StartHunt();
    SpawnLog log;
    float firstAt = -1.0f;
    float t = 0.0f;
    // Birds leave the view in a few seconds; watching every frame counts each one once.
    while (t < 9.9f) {
        Step();
        t += 1.0f / 60.0f;
        log.Look(*Spawner());
        if (firstAt < 0.0f && log.normal > 0) firstAt = t;
    }
    EXPECT_NEAR(firstAt, 1.0f, 0.05f);
    EXPECT_GE(log.normal, 5);
    EXPECT_LE(log.normal, 7);
    EXPECT_EQ(log.special, 0);
    EXPECT_FLOAT_EQ(BirdsSpawnManager::globalSpeed, 1.0f);
    StepSeconds(0.2f);
    log.Look(*Spawner());
    EXPECT_EQ(log.special, 1);
    EXPECT_FLOAT_EQ(BirdsSpawnManager::globalSpeed, 1.3f);
}

TEST_F(BirdsTest, GlobalSpeedStopsGrowingAtFourPointSixAfterTheTwelfthWave) {
    StartHunt();
    BirdsSpawnManager* spawner = Spawner();
    // The clock bonuses keep the hunt running; time is added as clock birds would.
    std::vector<float> speeds;
    for (int wave = 1; wave <= 14; ++wave) {
        Bus().SendUpdateTimeBird.Raise(10);
        StepSeconds(10.0f);
        speeds.push_back(BirdsSpawnManager::globalSpeed);
    }
    EXPECT_NEAR(speeds[0], 1.3f, 1e-5f);
    EXPECT_NEAR(speeds[10], 4.3f, 1e-4f);
    EXPECT_NEAR(speeds[11], 4.6f, 1e-4f);
    EXPECT_EQ(speeds[12], speeds[11]);
    EXPECT_EQ(speeds[13], speeds[11]);
    EXPECT_FALSE(spawner->listBirdLiving.empty());
}

// A bird of kind `id` taken from the pools as the spawner takes it.
BirdUnit* BirdOfKind(BirdsSpawnManager& spawner, int id) {
    engine::Object* o = DataManager::instance->poolManger->SpawnBird(id);
    BirdUnit* bird = o ? o->GetComponent<BirdUnit>() : nullptr;
    if (!bird) return nullptr;
    bird->Init(&spawner, {0.0f, 8.0f});
    bird->OnRespawn(true, 100.0f);
    spawner.listBirdLiving.push_back(bird);
    return bird;
}

TEST_F(BirdsTest, EachBirdKindPaysItsReward) {
    StartHunt();
    DataManager& hub = *DataManager::instance;
    UserProfileController& profile = *hub.userProfile;
    struct Case {
        int kind;
        int coins, gained, kills, seconds;
    };
    // Kinds 0-2 ordinary, 3 the coin bird, 4 the clock bird.
    const Case cases[] = {
        {0, 5, 5, 1, 1}, {1, 5, 5, 1, 1}, {2, 5, 5, 1, 1}, {3, 15, 0, 0, 0}, {4, 0, 0, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const int coins = profile.dataPlayer.coin, gained = hub.totalCoinGainInGame();
        const int kills = hub.BirdOrAppleInMatch, clock = Play()->timeCurrent;
        const int total = profile.dataPlayer.totalBirdKill;
        BirdUnit* bird = BirdOfKind(*Spawner(), c.kind);
        ASSERT_NE(bird, nullptr);
        bird->OnCollisionWeapon();
        bird->OnCollisionWeapon();  // a second touch in the same frame pays nothing more
        EXPECT_EQ(profile.dataPlayer.coin - coins, c.coins);
        EXPECT_EQ(hub.totalCoinGainInGame() - gained, c.gained);
        EXPECT_EQ(hub.BirdOrAppleInMatch - kills, c.kills);
        EXPECT_EQ(profile.dataPlayer.totalBirdKill - total, c.kills);
        EXPECT_EQ(Play()->timeCurrent - clock, c.seconds);
        // It hangs in its death for half a second, then is back in its pool.
        StepSeconds(0.4f);
        EXPECT_TRUE(bird->gameObject()->activeSelf());
        StepSeconds(0.2f);
        EXPECT_FALSE(bird->gameObject()->activeSelf());
    }
}

TEST_F(BirdsTest, TrickShotIsReportedOnTheFifteenthNormalBirdOnly) {
    StartHunt();
    UserProfileController& profile = *DataManager::instance->userProfile;
    const int id = static_cast<int>(IdAchivement::TRICK_SHOT);
    const int before = profile.GetAchivementQuantity(id);
    for (int k = 1; k <= 16; ++k) {
        BirdOfKind(*Spawner(), 0)->OnCollisionWeapon();
        EXPECT_EQ(profile.GetAchivementQuantity(id) - before, k >= 15 ? 1 : 0) << k;
    }
}

TEST_F(BirdsTest, ClockTakesItsFirstSecondOnTheFirstFrameAndGainsPerBird) {
    Load(kSceneBirds);
    Step();
    int shown = -1;
    bool bonus = false;
    Bus().SendTimeSceneBird.Add(this, 1, [&](bool isBonus, int t) {
        shown = t;
        bonus = isBonus;
    });
    while (!Playing())
        Step();
    EXPECT_EQ(shown, -1);
    Step();
    EXPECT_EQ(shown, 59);
    EXPECT_FALSE(bonus);
    for (int k = 0; k < 10; ++k)
        BirdOfKind(*Spawner(), 0)->OnCollisionWeapon();
    BirdOfKind(*Spawner(), 4)->OnCollisionWeapon();
    EXPECT_EQ(shown, 59 + 18);
    EXPECT_TRUE(bonus);
    Bus().SendTimeSceneBird.Remove(this, 1);
}

TEST_F(BirdsTest, NoKillsLastSixtyTicksAndOneContinueAddsFiveSeconds) {
    StartHunt();
    int countdowns = 0;
    Bus().SendCountResumeGameBird.Add(this, 2, [&] { ++countdowns; });
    // Nobody shoots: the clock alone ends the hunt, one tick a second.
    const float took = SecondsUntil([this] { return Play()->isEndGame; }, 70.0f);
    EXPECT_GT(took, 59.0f);
    EXPECT_LT(took, 61.5f);
    EXPECT_EQ(Play()->timeCurrent, 0);
    // Pause is refused and a resume without the video adds nothing.
    Bus().SendResumeGame.Raise();
    EXPECT_EQ(Play()->timeCurrent, 0);
    Bus().SendWatchedVideoRespawn.Raise(true);
    EXPECT_EQ(countdowns, 1);
    Bus().SendResumeGame.Raise();  // the HUD's countdown ends
    EXPECT_FALSE(Play()->isEndGame);
    EXPECT_EQ(Play()->timeCurrent, 5);
    Bus().SendResumeGame.Raise();  // a second resume is not a second bonus
    EXPECT_EQ(Play()->timeCurrent, 5);
    // The second time-out ends the hunt at once; a late answer changes nothing.
    const float more = SecondsUntil([this] { return Play()->isMatchOver; }, 10.0f);
    EXPECT_GT(more, 4.5f);
    EXPECT_LT(more, 6.0f);
    Bus().SendWatchedVideoRespawn.Raise(true);
    EXPECT_EQ(countdowns, 1);
    Bus().SendCountResumeGameBird.Remove(this, 2);
}

TEST_F(BirdsTest, DeclinedContinueEndsTheHuntAndKeepsTheBestCountOnItsQuest) {
    StartHunt();
    UserProfileController& profile = *DataManager::instance->userProfile;
    const int quest = static_cast<int>(DailyQuestTypeId::AMOUNT_KILL_BIRD_ONE_MATCH);
    for (int k = 0; k < 3; ++k)
        BirdOfKind(*Spawner(), 1)->OnCollisionWeapon();
    const float took = SecondsUntil([this] { return Play()->isEndGame; }, 70.0f);
    EXPECT_GT(took, 62.0f);  // three birds added three seconds
    ASSERT_TRUE(Play()->isEndGame);
    EXPECT_FALSE(Play()->isMatchOver);
    Bus().SendWatchedVideoRespawn.Raise(false);
    EXPECT_TRUE(Play()->isMatchOver);
    EXPECT_EQ(profile.GetDailyQuestQuantity(quest), 3);
    EXPECT_TRUE(DataManager::instance->isPlayerMineWin);
}

// An achievement earned once the hunt's result is up bubbles at the result's spot for it (a hunt
// ends into its result without the duel's end event), clear of the "x4 coins" offer.
TEST_F(BirdsTest, AnAchievementAfterTheHuntBubblesAtTheResultsSpotClearOfItsButtons) {
    struct Landscape {
        Landscape() { engine::UiScreen::Pin(engine::Vec2{1280, 720}); }
        ~Landscape() { engine::UiScreen::Pin(std::nullopt); }
    } screen;
    RegisterGameTemplates(engine.templates);
    StartHunt();
    SecondsUntil([this] { return Play()->isEndGame; }, 70.0f);
    ASSERT_TRUE(Play()->isEndGame);
    Bus().SendWatchedVideoRespawn.Raise(false);
    StepSeconds(1.0f);
    UICanvasController* layers = UICanvasController::Instance();
    auto* result = layers ? layers->GetLayer<EndGameController>() : nullptr;
    ASSERT_NE(result, nullptr);
    DataManager::instance->YouGetNewAchivement(static_cast<int>(IdAchivement::HEAD_SHOT));
    StepSeconds(0.6f);
    ScoreBubble* bubble = nullptr;
    for (const auto& o : scene().objects())
        if (!o->IsDestroyed())
            if (auto* b = o->GetComponent<ScoreBubble>()) bubble = b;
    ASSERT_NE(bubble, nullptr);
    bubble->canvas->Layout(engine::UiScreen::Size());
    const engine::Vec2 spot = UIPopUpAchivement::SpotOnScreen(result->GetPositionShowPopUp());
    const engine::Vec2 at = bubble->transformChild->screenRect().center();
    EXPECT_NEAR(at.x, spot.x, 1.0f);
    EXPECT_NEAR(at.y, spot.y, 1.0f);
    const engine::UiRect area = bubble->ScreenArea();
    const EndGameView* view = result->listEndGameView.at(0);
    for (engine::Button* b : {view->btnWatchVideoX4, view->btnOpenChest, view->btnSkip}) {
        const engine::UiRect r =
            b->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
        const engine::UiRect both = r.Intersect(area);
        EXPECT_TRUE(both.size().x <= 0.0f || both.size().y <= 0.0f) << b->gameObject()->name;
    }
}

// The hunt's HUD as the game opens it: a pause during Resume's 3-2-1 keeps the hunt frozen until
// the next Resume, and once the clock has run out (the continue offer, the final time-out) the
// pause button does nothing, so the result cannot open under a pause panel.
TEST_F(BirdsTest, PauseDuringTheResumeCountdownStaysFrozenAndNoPauseOnceTheClockRanOut) {
    RegisterGameTemplates(engine.templates);
    StartHunt();
    UICanvasController* layers = UICanvasController::Instance();
    UIInGameBird* hud = layers ? layers->GetLayer<UIInGameBird>() : nullptr;
    ASSERT_NE(hud, nullptr);
    engine::Time& time = engine.time;
    hud->ClickBtPause();
    EXPECT_EQ(time.timeScale, 0.0f);
    hud->ClickBtResume();
    StepSeconds(1.5f);
    EXPECT_EQ(time.timeScale, 0.0f) << "still counting down";
    hud->ClickBtPause();
    StepSeconds(5.0f);
    EXPECT_EQ(time.timeScale, 0.0f) << "a pause in the countdown stops it";
    hud->ClickBtResume();
    StepSeconds(5.0f);
    EXPECT_EQ(time.timeScale, 1.0f);
    SecondsUntil([this] { return Play()->isEndGame; }, 70.0f);
    ASSERT_TRUE(Play()->isEndGame);
    hud->ClickBtPause();
    EXPECT_EQ(time.timeScale, 1.0f) << "no pause during the continue offer";
    Bus().SendWatchedVideoRespawn.Raise(true);
    Bus().SendResumeGame.Raise();
    SecondsUntil([this] { return Play()->isMatchOver; }, 10.0f);
    ASSERT_TRUE(Play()->isMatchOver);
    hud->ClickBtPause();
    EXPECT_EQ(time.timeScale, 1.0f) << "no pause after the final time-out";
}

// A second hunt in one run: the first hunt's birds died with its scene, and the pools hand out
// live birds of the new one.
TEST_F(BirdsTest, SecondHuntInOneRunGetsLiveBirds) {
    StartHunt();
    StepSeconds(3.0f);
    ASSERT_FALSE(Spawner()->listBirdLiving.empty());
    Load(kSceneLobby);
    StartHunt();
    StepSeconds(3.0f);
    ASSERT_FALSE(Spawner()->listBirdLiving.empty());
    for (BirdUnit* b : Spawner()->listBirdLiving) {
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->gameObject()->scene(), &engine.scenes().active());
    }
}

}  // namespace
}  // namespace parabola::testing
