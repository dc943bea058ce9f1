// Being shot at: the miss and hit paths, the knock-back rule, standing up on the platform,
// the respawn offer, defeat and the delayed end-of-match request.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ragdoll.h"
#include "game/duel/being_hit_player_state.h"
#include "game/duel/prepare_being_hit_state.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// Puts two duelists into chosen states, launches a weapon, touches it to a chosen collider and
// steps the engine until the state machines react. Player 0 is the local duelist and usually the
// shooter, player 1 the target. A struck target goes from prepareBeingHitState to
// beingHitPlayerState and, if it survives, on to prepareShotState, which means it has the turn.
// The fixture records the winner and time of RequestEndGame. The second fixture repeats the defeat
// with the real video offer on screen.
class BeingHitTest : public WeaponTest {
  protected:
    BeingHitTest() {
        EventManagerIngame::instance->RequestEndGame.Add(this, 9, [this](bool, int w) {
            winner = w;
            endAt = engine.time.time;
        });
    }
    StatePlayerController* Fsm(int id) { return Player(id)->stateController; }
    BeingHitPlayerState* Hit(int id) {
        // The cast is unchecked and relies on this slot holding a BeingHitPlayerState.
        return static_cast<BeingHitPlayerState*>(Fsm(id)->beingHitPlayerState);
    }
    // The opponent waits for the local duelist's projectile.
    void OpponentWaits() {
        Fsm(1)->TransitionToState(Fsm(1)->prepareBeingHitState);
        Fsm(0)->TransitionToState(Fsm(0)->idleState);
    }
    // Touch names the collider that is struck, so the part hit does not depend on the flight path.
    WeaponController* StrikeOpponent(TypeHit part = TypeHit::BODY) {
        WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
        Touch(w, Part(Player(1), part));
        return w;
    }
    // -1 means that no end has been requested; 0 and 1 are the duelists.
    int winner = -1;
    double endAt = -1.0;
};

TEST_F(BeingHitTest, AMissScaresTheTargetAndHandsItTheTurn) {
    OpponentWaits();
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    Touch(w, Ground(Player(0)));
    // The miss has been reported by now, yet the target still waits. The scare shows by 1.05 +
    // 0.55 = 1.6 seconds after the launch.
    StepSeconds(1.05f);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(Fsm(1)->currentState, Fsm(1)->prepareBeingHitState);
    StepSeconds(0.55f);
    EXPECT_EQ(Player(1)->nameAniCurrent, Player(1)->parameterPlayer.nameAniScare);
    // The length is read while the scare is playing, so the wait covers that animation and a
    // little more.
    StepSeconds(Player(1)->GetTimeAniCurrent() + 0.1f);
    EXPECT_EQ(Fsm(1)->currentState, Fsm(1)->prepareShotState);
}

TEST_F(BeingHitTest, AHitRagdollsTheTargetWhichStandsOnThePlatformAndAims) {
    OpponentWaits();
    // Taken before the hit, as the height the target must stand at again.
    const float groundY = Ground(Player(1))->Bounds().max.y;
    StrikeOpponent();
    EXPECT_EQ(Fsm(1)->currentState, Fsm(1)->beingHitPlayerState);
    EXPECT_NE(Player(1)->ragdoll, nullptr);
    // At most 900 steps, so a target that never gets up fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 60 * 15 && Fsm(1)->currentState != Fsm(1)->prepareShotState; ++i)
        Step();
    EXPECT_EQ(Fsm(1)->currentState, Fsm(1)->prepareShotState);
    EXPECT_EQ(Player(1)->ragdoll, nullptr);
    EXPECT_NEAR(Player(1)->transform().position().y, groundY, 0.05f);
    // These must be on again after the ragdoll is gone, or the next shot would find no body to
    // hit.
    for (engine::Collider* c : Player(1)->naturalCollider)
        EXPECT_TRUE(c->IsEnabled());
}

TEST_F(BeingHitTest, AReportBeforeTheShootersJustFireStillPassesTheTurn) {
    // The target is still idle (from its own last shot) when the projectile lands.
    Fsm(1)->TransitionToState(Fsm(1)->idleState);
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    Touch(w, Ground(Player(0)));
    StepSeconds(1.05f);
    ASSERT_EQ(misses.size(), 1u);
    // Raised for shooter 0 only after the miss is in; the turn must still reach the target in this
    // order.
    EventManagerIngame::instance->SendJustFire.Raise(0);
    StepSeconds(0.6f + Player(1)->GetTimeAniCurrent() + 2.0f);
    EXPECT_EQ(Fsm(1)->currentState, Fsm(1)->prepareShotState);
}

TEST_F(BeingHitTest, KnockBackRangesFollowTheWinCountAndTheDraw) {
    BeingHitPlayerState* s = Hit(1);
    // 4 is the last win count without a push. The rule involves a random draw, so one call would
    // prove little and the check is repeated.
    records.SetInt(match_keys::kNumberWin, 4);
    for (int i = 0; i < 20; ++i) {
        s->SetInfoKnockBack();
        EXPECT_EQ(s->knockBackMax, 0.0f);
        EXPECT_EQ(s->knockUpMax, 0.0f);
    }
    records.SetInt(match_keys::kNumberWin, 5);
    int pushed = 0;
    // At 41 in 100 about 82 of 200 draws push, with a spread of about 7. The limits of 40 and 130
    // are some six spreads away, so chance alone hardly ever fails this.
    for (int i = 0; i < 200; ++i) {
        s->SetInfoKnockBack();
        if (s->knockBackMax > 0.0f) {
            ++pushed;
            EXPECT_EQ(s->knockBackMin, 5.0f);
            EXPECT_EQ(s->knockBackMax, 15.0f);
            EXPECT_EQ(s->knockUpMin, 10.0f);
            EXPECT_EQ(s->knockUpMax, 20.0f);
        } else {
            EXPECT_EQ(s->knockUpMin, 0.0f);
        }
    }
    // About 41 in 100 draws keep the push.
    EXPECT_GT(pushed, 40);
    EXPECT_LT(pushed, 130);
}

TEST_F(BeingHitTest, TheSidewaysPushNeedsTheDuelistsCloserThanDistMax) {
    OpponentWaits();
    // Far larger than the gap between the duelists, so the distance condition holds; the 0.5 used
    // later is smaller than the gap.
    Match()->distMax = 1000.0f;
    StrikeOpponent();
    EXPECT_TRUE(Hit(1)->isAttackForce);
    EXPECT_GT(Hit(1)->tempVector2.x, 0.0f);  // the opponent is pushed right
    // Gives the first knock-down time to finish before the target is made to wait for a second
    // shot.
    StepSeconds(8.0f);

    Fsm(1)->TransitionToState(Fsm(1)->prepareBeingHitState);
    Match()->distMax = 0.5f;
    StrikeOpponent();
    EXPECT_FALSE(Hit(1)->isAttackForce);
    EXPECT_EQ(Hit(1)->tempVector2.x, 0.0f);
}

TEST_F(BeingHitTest, HitPointsStopAtZeroAndHeadShotsOnTheOpponentCount) {
    ASSERT_NE(DataManager::instance, nullptr);
    UserProfileController* profile = DataManager::instance->userProfile;
    ASSERT_NE(profile, nullptr);
    const int quest = static_cast<int>(DailyQuestTypeId::AMOUNT_HEADSHOT);
    // The quest may already hold a count, so only the difference is checked.
    const int before = profile->GetDailyQuestQuantity(quest);
    OpponentWaits();
    // Low enough for one head shot to exceed it, so plain subtraction would leave a negative value
    // where exactly 0 is required.
    Player(1)->parameterPlayer.hp = 10.0f;
    StrikeOpponent(TypeHit::HEAD);
    EXPECT_EQ(Player(1)->parameterPlayer.hp, 0.0f);
    // Other achievements may be reported by the same hit; only head shots are counted.
    int heads = 0;
    for (int a : feedback.achivements)
        heads += a == static_cast<int>(IdAchivement::HEAD_SHOT);
    EXPECT_EQ(heads, 1);
    // The day's head-shot quest counts it.
    EXPECT_EQ(profile->GetDailyQuestQuantity(quest) - before, 1);
}

TEST_F(BeingHitTest, DefeatBleedsAndRequestsTheEndTwoSecondsLater) {
    OpponentWaits();
    Player(1)->parameterPlayer.hp = 20.0f;
    StrikeOpponent();
    ASSERT_EQ(Player(1)->parameterPlayer.hp, 0.0f);
    // The defeat starts once the ragdoll has lain still.
    double defeatAt = -1.0;
    // Notes the moment the losing animation first appears, which is when the two seconds start.
    // The negative value means not yet, and the same limit of 900 steps applies.
    for (int i = 0; i < 60 * 15 && defeatAt < 0.0; ++i) {
        Step();
        if (Player(1)->nameAniCurrent == Player(1)->parameterPlayer.nameAniLose)
            defeatAt = engine.time.time;
    }
    ASSERT_GE(defeatAt, 0.0);
    int bleeding = 0;
    for (engine::Object* fx : Player(1)->dataPlayerStatic->listFxBlood)
        bleeding += fx->activeSelf();
    EXPECT_EQ(bleeding, 3);
    // The defeat is visible but nothing has been requested, which proves the delay.
    EXPECT_EQ(winner, -1);
    StepSeconds(2.1f);
    EXPECT_EQ(winner, 0);
    // The tolerance of 0.05 seconds is three frames at 60 per second.
    EXPECT_NEAR(endAt - defeatAt, 2.0, 0.05);
    EXPECT_TRUE(Player(1)->parameterPlayer.isEndgame);
}

TEST_F(BeingHitTest, ADeclinedRespawnEndsTheMatchAndAWatchedOneHalvesHitPoints) {
    BeingHitPlayerState* s = Hit(0);
    // The duelist is put into the hit state and emptied by hand, so the answer to the offer is
    // tested without a shot or an offer on screen.
    Fsm(0)->TransitionToState(Fsm(0)->beingHitPlayerState);
    StepSeconds(0.1f);
    Player(0)->parameterPlayer.hp = 0.0f;
    s->WatchedVideos(false);
    EXPECT_EQ(Player(0)->nameAniCurrent, Player(0)->parameterPlayer.nameAniLose);
    StepSeconds(2.1f);
    EXPECT_EQ(winner, 1);

    // A reference, so the checks below see the values as the respawn leaves them.
    PlayerParameter& p = Player(1)->parameterPlayer;
    Fsm(1)->TransitionToState(Fsm(1)->beingHitPlayerState);
    p.hp = 0.0f;
    // Here the answer comes through the event instead of a direct call, so the state must also be
    // listening for it.
    EventManagerIngame::instance->SendWatchedVideoRespawn.Raise(true);
    EXPECT_FLOAT_EQ(p.hp, 0.5f * p.hpMax);
    EXPECT_TRUE(p.isWatchedVideoRespawn);
    EXPECT_EQ(Fsm(1)->currentState, Fsm(1)->prepareShotState);
}

}  // namespace
}  // namespace parabola::testing

#include "game/match_ui/match_ui_templates.h"
#include "game/services/ads_network_controller.h"
#include "game/services/ui_watch_video.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

// The local duelist's respawn offer in AI_OFFLINE, through the real video layer.
class RespawnOfferTest : public DuelTest {
  protected:
    // The templates are registered and the win count is set before StartDuel, because the match is
    // built from them.
    RespawnOfferTest() {
        // The match's own layers: the HUD (which brings the layer manager) and the offer.
        RegisterMatchUiTemplates(engine.templates);
        RegisterWatchVideoTemplate(engine.templates);
        records.SetInt(match_keys::kNumberWin, 3);  // past the tutorial match
        StartDuel(TYPE_MODE::AI_OFFLINE, 1, 2);
        EventManagerIngame::instance->RequestEndGame.Add(this, 9,
                                                         [this](bool, int w) { winner = w; });
    }
    // Knocks the local duelist out and asks for the offer, as its defeat does.
    void DefeatLocal() {
        StatePlayerController* fsm = Player(0)->stateController;
        fsm->TransitionToState(fsm->beingHitPlayerState);
        Step();
        // Emptied before CheckRepawn is called, as the offer is for a duelist without hit points.
        Player(0)->parameterPlayer.hp = 0.0f;
        static_cast<BeingHitPlayerState*>(fsm->beingHitPlayerState)->CheckRepawn();
        Step();
    }
    // Looks through every loaded scene, since the offer need not live in the active one. Hidden
    // offers are passed over, and the result is null when none is showing.
    UIWatchVideo* Offer() {
        UIWatchVideo* found = nullptr;
        engine.scenes().ForEachScene([&](engine::Scene& scene) {
            for (auto& o : scene.objects())
                if (auto* v = o->GetComponent<UIWatchVideo>(); v && o->activeInHierarchy())
                    found = v;
        });
        return found;
    }
    int winner = -1;
};

TEST_F(RespawnOfferTest, AnOfferLeftToRunOutIsADefeat) {
    DefeatLocal();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_NE(Player(0)->nameAniCurrent, Player(0)->parameterPlayer.nameAniLose);
    // Kept from before the wait, because Offer() finds only what is active and the answered offer
    // may be hidden by then.
    UIWatchVideo* offer = Offer();
    StepSeconds(7.2f);  // the offer's own countdown
    EXPECT_TRUE(offer->answered());
    EXPECT_EQ(Player(0)->nameAniCurrent, Player(0)->parameterPlayer.nameAniLose);
    // The end is requested two seconds after the defeat, so 2.1 is just enough.
    StepSeconds(2.1f);
    EXPECT_EQ(winner, 1);
}

TEST_F(RespawnOfferTest, AWatchedVideoBringsTheDuelistBackOnceWithHalfItsHitPoints) {
    // The desktop's advert network plays no video: it reports every one finished.
    engine.scenes().active().CreateObject("Ads")->AddComponent<AdsNetworkController>();
    DefeatLocal();
    ASSERT_NE(Offer(), nullptr);
    Offer()->ClickBtWatch();
    StepSeconds(0.1f);
    PlayerParameter& p = Player(0)->parameterPlayer;
    // With a maximum of 100 the duelist would return with 50.
    EXPECT_FLOAT_EQ(p.hp, 0.5f * p.hpMax);
    EXPECT_EQ(Player(0)->stateController->currentState,
              Player(0)->stateController->prepareShotState);
    // A second defeat is final: no second offer.
    DefeatLocal();
    // Both outcomes are accepted: no offer showing, or one that already has its answer and cannot
    // be taken again.
    EXPECT_TRUE(Offer() == nullptr || Offer()->answered());
    StepSeconds(2.2f);
    // The respawn has been used, so this defeat goes straight to the delayed request and the
    // opponent wins.
    EXPECT_EQ(winner, 1);
}

}  // namespace
}  // namespace parabola::testing
