// The skill protocol: a tap starts a skill once during the flight (never the aiming release,
// never after the first stop), the computer's windows start it inside them and never outside,
// and what Captain's, Aquaman's and BlackPanther's skills do to the flight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/body.h"
#include "game/duel/camera_controller.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/shot_player_state.h"
#include "game/duel/state_player_controller.h"
#include "game/hub/game_catalogues.h"
#include "game/weapons/ballistic_speed.h"
#include "game/weapons/direct_hit_publics.h"
#include "game/weapons/direct_hit_skill_weapons.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// Each test launches a real weapon, drives it frame by frame, and reads its flags, velocity and
// reported ends. Player input goes through engine.input, so a tap is judged by the same step that
// moves the weapon, while the computer's shots are followed without input. The fixtures differ in
// the heroes they pair, and their casts to the expected controller are checked before use.
// Contacts are either made by hand with Touch or left to the flight, and the hits and misses lists
// show whether a throw was reported once. Several tests keep stepping after the end to catch a
// second report.
class SkillTest : public WeaponTest {
  protected:
    SkillTest(TYPE_MODE mode, int hero, int opponent) : WeaponTest(mode, hero, opponent) {}
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    // Press and release fall in separate frames, so one tap costs two steps of physics. A test
    // that compares exact velocities has to switch gravity off first.
    void Tap() {
        engine.input.Press({10, 10});
        Frame();
        engine.input.Release({10, 10});
        Frame();
    }
    engine::Body* Body(WeaponController* w) { return w->rig2d->body(); }
};

// Captain's shield from the local duelist, against Archer.
class CaptainTest : public SkillTest {
  protected:
    CaptainTest() : SkillTest(TYPE_MODE::FRIENDS, 2, 1) {}
    CaptainWeaponController* Launch() {
        // The cast yields null if the hero threw another kind of weapon, which is why the callers
        // assert on the result before using it.
        return dynamic_cast<CaptainWeaponController*>(LaunchWeapon(*Player(0), 60.0f, 2.0f));
    }
};

TEST_F(CaptainTest, ATapTurnsTheShieldBackAndUpOnceOnly) {
    CaptainWeaponController* shield = Launch();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->isCheckActive);
    Frame();
    Body(shield)->SetGravityScale(0.0f);  // exact numbers across the tap's frames
    // Both components are set by hand so that the expected result does not depend on the launch: x
    // must change sign at the same size, and y must rise from 2 to 2.7.
    Body(shield)->SetVelocity({6.0f, 2.0f});
    Tap();
    EXPECT_NEAR(Body(shield)->Velocity().x, -6.0f, 1e-4f);
    EXPECT_NEAR(Body(shield)->Velocity().y, 2.7f, 1e-4f);
    EXPECT_FALSE(shield->isCheckActive);
    // Were the skill to run again, the sideways speed would turn back from -6, so the unchanged
    // pair proves that the first tap used it up.
    Tap();
    EXPECT_NEAR(Body(shield)->Velocity().x, -6.0f, 1e-4f) << "a second tap does nothing";
    EXPECT_NEAR(Body(shield)->Velocity().y, 2.7f, 1e-4f);
}

TEST_F(CaptainTest, TheReleaseThatFiresIsNoTap) {
    // The real aiming drag: its release launches the shield in the same frame.
    StepSeconds(0.6f);
    auto* camera = Match()->cameraController->camera;
    const engine::Vec2 at = Player(0)->transform().position() + engine::Vec2{0.0f, 2.0f};
    // Each screen point is worked out right before it is used, because the camera may have moved
    // during the frame in between.
    engine.input.Press(camera->camera.WorldToScreen(at));
    Frame();
    // The pull goes 3 back and 1.5 down from the point where the press was made, so the shield
    // leaves forwards and upwards.
    engine.input.Move(camera->camera.WorldToScreen(at + engine::Vec2{-3.0f, -1.5f}));
    Frame();
    engine.input.Release(camera->camera.WorldToScreen(at + engine::Vec2{-3.0f, -1.5f}));
    Frame();
    auto* shot = Player(0)->stateController->shotState;
    // This has to hold before the static_cast below, which does not check the state's type itself.
    ASSERT_EQ(Player(0)->stateController->currentState, shot);
    auto* shield =
        dynamic_cast<CaptainWeaponController*>(static_cast<ShotPlayerState*>(shot)->weaponFired);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->isCheckActive) << "still armed after the firing frame";
    EXPECT_GT(Body(shield)->Velocity().x, 0.0f) << "still flying towards the opponent";
    // A tap of its own must still work, which shows that the firing release was ignored and did
    // not use up the skill.
    Tap();
    EXPECT_FALSE(shield->isCheckActive);
    EXPECT_LT(Body(shield)->Velocity().x, 0.0f) << "the next tap turns it";
}

// A tap after the first stop does nothing, whichever hero.
class TapAfterStopTest : public SkillTest, public ::testing::WithParamInterface<int> {
  protected:
    // The hero number comes from the suite's parameter, which googletest sets before it constructs
    // the fixture.
    TapAfterStopTest() : SkillTest(TYPE_MODE::FRIENDS, GetParam(), 3) {}
};

TEST_P(TapAfterStopTest, ATapAfterLandingDoesNothing) {
    auto* w = dynamic_cast<SkillWeaponController*>(LaunchWeapon(*Player(0), 45.0f, 1.5f));
    ASSERT_NE(w, nullptr);
    Frame();
    // The contact is made by hand, so the stop comes at a known moment and does not depend on
    // where the arc would land.
    Touch(w, Ground(Player(0)));
    EXPECT_FALSE(w->isCheckActive) << "the first stop disarms";
    // Taken after the stop and before the tap, so any later drift can only come from the tap or
    // the frames after it.
    const engine::Vec2 at = w->transform().position();
    Tap();
    Frame();
    EXPECT_EQ(Body(w)->Velocity().x, 0.0f);
    EXPECT_EQ(Body(w)->Velocity().y, 0.0f);
    EXPECT_NEAR(w->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(w->transform().position().y, at.y, 1e-4f);
    // The report of a miss comes with a delay, so time has to pass before the lists are read. The
    // tap must neither add a second miss nor turn it into a hit.
    StepSeconds(1.5f);
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_TRUE(hits.empty());
}

// These are the heroes whose weapons have a skill here: 2 throws Captain's shield, 12
// BlackPanther's fang and 20 Aquaman's trident.
INSTANTIATE_TEST_SUITE_P(SkillHeroes, TapAfterStopTest, ::testing::Values(2, 12, 20));

class AquamanTest : public SkillTest {
  protected:
    AquamanTest() : SkillTest(TYPE_MODE::FRIENDS, 20, 1) {}
};

TEST_F(AquamanTest, TheTridentTurnsTwentyDegreesDownAndLeavesAtFullSpeedAsAShark) {
    auto* trident = dynamic_cast<AquamanWeaponController*>(LaunchWeapon(*Player(0), 50.0f, 1.0f));
    ASSERT_NE(trident, nullptr);
    Frame();
    Body(trident)->SetGravityScale(0.0f);
    // This course points atan2(-3, 8) = -20.56 degrees, so twenty degrees further down gives the
    // -40.56 expected below. Its speed of about 8.54 must not survive the turn.
    Body(trident)->SetVelocity({8.0f, -3.0f});
    Tap();
    const engine::Vec2 v = Body(trident)->Velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, -40.56f, 0.01f);
    // Speed is strength times the catalogue's rate, so 2.5 x 6.65 = 16.625. The throw itself had
    // strength 1.0, which shows that the skill sets the speed afresh and does not scale the old
    // one.
    EXPECT_NEAR(v.Length(), 2.5f * 6.65f, 1e-3f);  // the catalogue's rate for the trident
    EXPECT_TRUE(trident->isActiveSkill);
    EXPECT_FALSE(trident->weaponAquamanPublic->objWeapon->activeSelf());
    EXPECT_TRUE(trident->weaponAquamanPublic->objShark->activeSelf());
    // The shark is what strikes now, so the hit has to hide the shark and show the explosion; the
    // trident stays hidden until the weapon is restored.
    Touch(trident, Part(Player(1), TypeHit::BODY));
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_TRUE(trident->weaponAquamanPublic->objExplosion->activeSelf());
    EXPECT_FALSE(trident->weaponAquamanPublic->objShark->activeSelf());
    // Weapons are reused from a pool. Without this reset the next throw would start with the
    // trident hidden and the skill marked as running.
    StepSeconds(2.2f);
    EXPECT_TRUE(trident->weaponAquamanPublic->objWeapon->activeSelf()) << "restored in the pool";
    EXPECT_FALSE(trident->isActiveSkill);
}

// The computer's trident (Player(1)) against Vegeta, meant to hit: fired at the target as the
// computer fires, or dragged through the body as the autopilot drags. On a steep course a dive
// as soon as the trident comes within reach lands on the ground before the opponent's feet.
struct DiveCase {
    // False aims at the opponent's own position through LaunchWeaponAtTarget; true solves for a
    // speed whose arc passes through the body bone.
    bool dragged;
    // Degrees above the horizontal, measured towards the opponent. Player(1) shoots to the left,
    // so a dragged 35 is launched as 180 - 35 = 145.
    float elevation;
};
class AquamanAiTest : public SkillTest, public ::testing::WithParamInterface<DiveCase> {
  protected:
    AquamanAiTest() : SkillTest(TYPE_MODE::AI_OFFLINE, 19, 20) {
        Player(0)->parameterPlayer.hp = 100.0f;
        // The flag decides from which range the activation distance is drawn, so it must be set
        // before the launch.
        Player(1)->parameterPlayer.isShotTargetAi = true;
    }
    AquamanWeaponController* Fire() {
        const engine::Vec2 body =
            Player(0)->dataPlayerStatic->transBodyBoneFollow->transform.position();
        const float elevation = GetParam().elevation;
        if (!GetParam().dragged)
            return dynamic_cast<AquamanWeaponController*>(
                LaunchWeaponAtTarget(*Player(1), Player(0)->transform().position(), elevation));
        const WeaponShopData* record = GameCatalogues::Current()->dataShop.GetWeaponOfCharacter(20);
        // The result is empty when no speed reaches the body at this angle. An ASSERT cannot be
        // used in a function that returns a value, so the failure is recorded and the launch goes
        // on with strength 0.
        const auto speed =
            SpeedToReach(Player(1)->ShotOrigin(), body, elevation, World().Gravity().Length());
        EXPECT_TRUE(speed.has_value());
        // LaunchWeapon takes a strength and not a speed, hence the division by the rate: at 6.65,
        // a needed speed of 13.3 becomes strength 2.
        return dynamic_cast<AquamanWeaponController*>(LaunchWeapon(
            *Player(1), 180.0f - elevation, speed.value_or(0.0f) / record->rateConvertForce));
    }
};

TEST_P(AquamanAiTest, TheSharkLeavesWhereItStrikesTheBody) {
    AquamanWeaponController* w = Fire();
    ASSERT_NE(w, nullptr);
    // Written after the launch so that it replaces the drawn distance. On-target draws lie between
    // 1 and 2, and the largest makes the dive start earliest, the case most likely to fall short.
    w->rangerActiveX = 2.0f;  // the widest on-target window
    // Runs until the first reported end, with 600 frames as a limit so that a weapon that gets
    // lost fails the test and does not hang it.
    for (int i = 0; i < 600 && Ends() == 0; ++i)
        Frame();
    EXPECT_TRUE(w->isActiveSkill) << "the shark left on the way";
    EXPECT_EQ(hits, std::vector<int>{1}) << "the shark struck nobody";
    EXPECT_TRUE(misses.empty());
    EXPECT_LT(Player(0)->parameterPlayer.hp, 100.0f);
    // The extra time would reveal a second report, for instance from the ground after the body.
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Courses, AquamanAiTest,
                         ::testing::Values(DiveCase{false, 35.0f}, DiveCase{false, 50.0f},
                                           DiveCase{false, 64.0f}, DiveCase{true, 35.0f},
                                           DiveCase{true, 50.0f}, DiveCase{true, 66.0f},
                                           DiveCase{true, 75.0f}, DiveCase{true, 82.0f}),
                         [](const auto& info) {
                             // Test names must be unique and free of punctuation, so the elevation
                             // is cut to a whole number, as in Dragged75. Two courses of the same
                             // kind need different whole degrees.
                             return std::string(info.param.dragged ? "Dragged" : "AtTarget") +
                                    std::to_string(int(info.param.elevation));
                         });

class BlackPantherTest : public SkillTest {
  protected:
    BlackPantherTest() : SkillTest(TYPE_MODE::FRIENDS, 12, 1) {}
};

TEST_F(BlackPantherTest, ADashThatMeetsNothingStopsFiveUnitsOnAndReportsOnce) {
    auto* fang = dynamic_cast<BlackPantherWeaponController*>(LaunchWeapon(*Player(0), 75.0f, 2.5f));
    ASSERT_NE(fang, nullptr);
    StepSeconds(0.3f);  // high above everything
    Tap();
    ASSERT_TRUE(fang->isDoingActive);
    // The dash measures its distance from this x, so the run below leaves out the flight before
    // the tap.
    const float start = fang->posXStart;
    for (int i = 0; i < 60 && fang->isDoingActive; ++i)
        Frame();
    EXPECT_FALSE(fang->isDoingActive);
    EXPECT_TRUE(fang->isStop);
    const float run = fang->transform().position().x - start;
    EXPECT_GT(run, 5.0f);
    // The position is only looked at once a frame, so the run may pass five units by part of a
    // frame's travel; the upper bound leaves room for that.
    EXPECT_LT(run, 6.0f);
    EXPECT_TRUE(fang->weaponPanPublic->objExplosion->activeSelf());
    StepSeconds(0.9f);
    // Together with the next step this pins the delay: nothing is reported 0.9 seconds after the
    // stop, and exactly one miss by 1.1.
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(misses.size(), 1u);
    StepSeconds(2.5f);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(BlackPantherTest, ADirectHitEndsTheDashSoItsDistanceCannotReportAgain) {
    auto* fang = dynamic_cast<BlackPantherWeaponController*>(LaunchWeapon(*Player(0), 75.0f, 2.5f));
    ASSERT_NE(fang, nullptr);
    StepSeconds(0.3f);
    Tap();
    ASSERT_TRUE(fang->isDoingActive);
    Frame();
    Touch(fang, Part(Player(1), TypeHit::BODY));
    EXPECT_FALSE(fang->isDoingActive);
    EXPECT_EQ(Player(1)->parameterPlayer.weaponChildCurrent, nullptr)
        << "the struck duelist does not keep the fang";
    // Long enough for a dash that was still being measured to pass its distance and report a miss
    // on top of the hit.
    StepSeconds(4.0f);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_TRUE(misses.empty());
}

// The computer's shots: Player(1) is the offline AI. Each frame while the skill is armed the
// window must be closed; the frame the skill runs it must be open.
class AiWindowTest : public SkillTest, public ::testing::WithParamInterface<int> {
  protected:
    AiWindowTest() : SkillTest(TYPE_MODE::AI_OFFLINE, 1, GetParam()) {}
    // Fires at the opponent's body from the AI's shot point and follows the flight.
    // Returns whether the skill ran; `inside` tells whether every armed frame was outside the
    // window and the firing frame inside.
    template <class Weapon, class Window, class Fired>
    bool Follow(bool meantToHit, float aimOffsetX, Window window, Fired fired, bool& consistent) {
        Player(1)->parameterPlayer.isShotTargetAi = meantToHit;
        engine::Vec2 target =
            Player(0)->dataPlayerStatic->transBodyBoneFollow->transform.position();
        target.x += aimOffsetX;
        auto* w = dynamic_cast<Weapon*>(LaunchWeaponAtTarget(*Player(1), target, 45.0f));
        EXPECT_NE(w, nullptr);
        if (!w) return false;
        // The caller starts with false, so a launch that gave no weapon fails the consistency
        // check too.
        consistent = true;
        for (int i = 0; i < 400 && w->isCheckActive && !w->isStop; ++i) {
            Frame();
            if (fired(*w)) {
                // The window is read in the frame the skill ran, before the weapon moves on. The
                // loop then ends, since later positions say nothing about the decision.
                consistent = consistent && window(*w);
                break;
            }
            // A frame in which the weapon stopped or was disarmed without firing is left out,
            // because the skill could no longer run there.
            if (w->isCheckActive && !w->isStop) consistent = consistent && !window(*w);
        }
        // Read before the long wait, as a weapon that returns to its pool has its skill flags
        // cleared. The wait then lets this shot end before the next is launched.
        const bool ran = fired(*w);
        StepSeconds(5.0f);
        return ran;
    }
};

TEST_P(AiWindowTest, TheSkillRunsInsideItsWindowAndNeverOutside) {
    const int hero = GetParam();
    for (bool meantToHit : {true, false}) {
        for (float offset : {0.0f, -3.0f, 3.0f}) {
            // A shot meant to hit is tried only straight at the body. With the three offsets for a
            // meant miss, that makes four shots for each hero, the number of ends counted at the
            // bottom.
            if (meantToHit && offset != 0.0f) continue;
            bool consistent = false;
            if (hero == 20) {
                auto near = [](AquamanWeaponController& w) {
                    return std::fabs(w.transform().position().x - w.posPlayerCompetitor.x) <
                           w.rangerActiveX;
                };
                auto fired = [](AquamanWeaponController& w) { return w.isActiveSkill; };
                const bool ran =
                    Follow<AquamanWeaponController>(meantToHit, offset, near, fired, consistent);
                EXPECT_TRUE(consistent) << meantToHit << " " << offset;
                // Only a shot at the body is sure to enter the window. A meant miss may pass it
                // by, so there only consistency is required.
                if (meantToHit) {
                    EXPECT_TRUE(ran) << "a shot at the body comes within reach";
                }
            } else {
                auto window = [meantToHit](BlackPantherWeaponController& w) {
                    const engine::Vec2 at = w.transform().position();
                    const bool near = std::fabs(at.x - w.posPlayerCompetitor.x) < w.rangerActiveX;
                    // A meant hit needs a height above posYMin and up to posYActiveSKill, while a
                    // meant miss must be higher than posYActiveSKill by more than missClearance,
                    // so that the dash passes over the opponent.
                    if (meantToHit) return near && at.y <= w.posYActiveSKill && at.y > w.posYMin;
                    return near && at.y > w.posYActiveSKill + w.missClearance;
                };
                auto fired = [](BlackPantherWeaponController& w) {
                    // The dash flag alone could miss a skill that started and ended between two
                    // looks, so a weapon disarmed without having stopped counts as fired too.
                    return w.isDoingActive || (!w.isCheckActive && !w.isStop);
                };
                Follow<BlackPantherWeaponController>(meantToHit, offset, window, fired, consistent);
                EXPECT_TRUE(consistent) << meantToHit << " " << offset;
            }
        }
    }
    EXPECT_GE(Ends(), 4);
}

TEST_P(AiWindowTest, TheDrawnDistancesLieInTheirRanges) {
    const int hero = GetParam();
    for (int i = 0; i < 20; ++i) {
        // Even passes are meant to hit and odd ones to miss, so each range gets ten draws.
        const bool hit = i % 2 == 0;
        Player(1)->parameterPlayer.isShotTargetAi = hit;
        auto* w = dynamic_cast<SkillWeaponController*>(
            LaunchWeaponAtTarget(*Player(1), Player(0)->transform().position(), 45.0f));
        ASSERT_NE(w, nullptr);
        // For hero 20 a hit draws from 1 to 2 and a miss from 2 to 6; for hero 12 a hit draws from
        // 3 to 5 and a miss from 3 to 8.
        const float lo = hero == 20 ? (hit ? 1.0f : 2.0f) : 3.0f;
        const float hi = hero == 20 ? (hit ? 2.0f : 6.0f) : (hit ? 5.0f : 8.0f);
        EXPECT_GE(w->rangerActiveX, lo);
        EXPECT_LE(w->rangerActiveX, hi);
        EXPECT_EQ(w->posPlayerCompetitor.x, Player(0)->transform().position().x);
        // No frame is stepped in this loop, so each weapon is put away by hand before the next
        // launch.
        w->DisableWeapone();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowHeroes, AiWindowTest, ::testing::Values(12, 20));

TEST_F(CaptainTest, TheTestsOfTheWindows) {
    // The three tests on a weapon placed by hand against an opponent at x = 10.
    CaptainWeaponController* w = Launch();
    ASSERT_NE(w, nullptr);
    w->posPlayerCompetitor = {10.0f, 0.0f};
    struct Case {
        float x, y, range;
        bool missLeft;
        bool near, inHeight, atMissPoint;
    };
    // The height band for the cases below: y = 4.0 lies above it and y = -1.5 below, while 0 and 1
    // are inside.
    w->ableAttackMinY = -1.0f;
    w->ableAttackMaxY = 3.6f;
    // NearTest compares strictly: 8.6 is 1.4 from the opponent and within 1.5, 8.4 is 1.6 away and
    // out, and 7.0 at range 3 is exactly on the edge and out. The miss point is 10 - 3 = 7 on the
    // left or 10 + 3 = 13 on the right.
    const Case cases[] = {
        {8.6f, 1.0f, 1.5f, false, true, true, false},
        {8.4f, 1.0f, 1.5f, false, false, true, false},
        {11.4f, 4.0f, 1.5f, false, true, false, false},
        {7.05f, -1.5f, 3.0f, true, true, false, true},  // 3 to the left, within 0.1
        {7.15f, 0.0f, 3.0f, true, true, true, false},   // 0.15 off the point
        {12.95f, 0.0f, 3.0f, false, true, true, true},  // 3 to the right
        {7.0f, 0.0f, 3.0f, false, false, true, false},  // the other side
    };
    for (const Case& c : cases) {
        w->transform().SetPosition({c.x, c.y});
        w->rangerActiveX = c.range;
        w->isMissLeft = c.missLeft;
        EXPECT_EQ(w->NearTest(), c.near) << c.x;
        EXPECT_EQ(w->InHeightTest(), c.inHeight) << c.y;
        EXPECT_EQ(w->AtMissPointTest(), c.atMissPoint) << c.x;
    }
}

}  // namespace
}  // namespace parabola::testing
