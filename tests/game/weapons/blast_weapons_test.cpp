// The weapons that hurt through an area after they stop: the landing blasts of BatMan,
// HarlyQueen, IronMan and Venom, Joker's and Beerus's detonations and Thor's field. Each shot
// ends with exactly one report and the catalogue's damage (content/data/weapons.json), an area
// hurts once per shot whatever number of limbs it covers, and a skill never runs once the
// weapon has stopped.
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "game/weapons/landing_blast_weapons.h"
#include "game/weapons/mid_air_publics.h"
#include "game/weapons/mid_air_weapons.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// Each test launches a real weapon, usually pins it in the air with Hold, and then feeds it what
// it is about: a contact through Land or Touch, or the skill through Tap. StepSeconds then lets
// the weapon's timers run, and the outcome is read from the opponent's hp and from the reports in
// hits, parts, misses and Ends(). Order matters, since a tap before a contact uses the skill and a
// tap after it must do nothing. The waits at the end of a shot give late second reports time to
// show and let the weapon return to its pool, from which some tests launch it again.
class BlastTest : public WeaponTest {
  protected:
    BlastTest(int hero) : WeaponTest(TYPE_MODE::FRIENDS, hero, 1) {
        // Starting from 100 lets the expected hp be written as 100 minus the damage, whatever the
        // hero's own hp is.
        Player(1)->parameterPlayer.hp = 100.0f;
    }
    BlastTest(TYPE_MODE mode, int hero, int opponent) : WeaponTest(mode, hero, opponent) {}
    // Input set before the call is there for this step; BeginFrame follows the step, so it cannot
    // wipe a press before the weapon has had a frame to see it.
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    // Press and release fall in separate frames, so two frames of game time have passed when a
    // test looks at the result.
    void Tap() {
        engine.input.Press({10, 10});
        Frame();
        engine.input.Release({10, 10});
        Frame();
    }
    // Launched by the local duelist, then held still in the air at `at`.
    template <class C>
    C* LaunchAndHold(engine::Vec2 at) {
        // The weapon flies for one frame before it is held. A weapon of another class gives
        // nullptr, so callers assert on the result before using it.
        WeaponController* w = LaunchWeapon(*Player(0), 40.0f, 1.2f);
        Frame();
        auto* c = dynamic_cast<C*>(w);
        if (!c) return nullptr;
        Hold(c, at);
        return c;
    }
    // Body and transform are both moved, so neither keeps the old place until the next step.
    // Gravity stays off afterwards: a weapon held once does not fall again unless the test or the
    // weapon's own code moves it.
    void Hold(WeaponController* w, engine::Vec2 at) {
        engine::Body* b = w->rig2d->body();
        b->SetGravityScale(0.0f);
        b->SetVelocity({});
        b->SetPosition(at);
        w->transform().SetPosition(at);
    }
    // A point beside the opponent's feet, `dx` towards the shooter, just above its platform.
    engine::Vec2 BesideOpponent(float dx, float up = 0.25f) {
        // The shooter stands on the smaller x side, so `dx` is subtracted: 0.6 gives a point 0.6
        // short of the opponent.
        return Player(1)->transform().position() + engine::Vec2{-dx, up};
    }
    // Lands the weapon where it hangs: the contact with the platform under the opponent.
    void Land(WeaponController* w) { Touch(w, Ground(Player(1))); }
    float Hp() const { return const_cast<BlastTest*>(this)->Player(1)->parameterPlayer.hp; }
};

// Hero, damage1 and damage2 of its weapon.
struct LandingCase {
    int hero;
    float damage1, damage2;
};
// damage1 is the cost of a plain landing, with no skill used: 20 from 100 leaves 80. damage2 is
// the cost of the blast once the skill has been used.
const LandingCase kLanding[] = {
    {3, 20.0f, 30.0f},   // BatMan
    {5, 20.0f, 30.0f},   // HarlyQueen
    {7, 20.0f, 30.0f},   // IronMan
    {11, 20.0f, 34.0f},  // Venom
};

class LandingBlastTest : public BlastTest, public ::testing::WithParamInterface<LandingCase> {
  protected:
    LandingBlastTest() : BlastTest(GetParam().hero) {}
};

TEST_P(LandingBlastTest, ALandingBesideTheOpponentHurtsItOnceThroughTheArea) {
    auto* w = LaunchAndHold<LandingBlastWeaponController>(BesideOpponent(0.6f));
    ASSERT_NE(w, nullptr);
    Land(w);
    EXPECT_TRUE(w->blast.IsOpen());
    // A kinematic body ignores gravity and pushes, so the landed weapon stays put while its area
    // is open.
    EXPECT_EQ(w->rig2d->body()->Type(), engine::BodyType::Kinematic);
    StepSeconds(0.2f);
    // The area covers both legs and the body at least: one hurt, one report.
    EXPECT_FLOAT_EQ(Hp(), 100.0f - GetParam().damage1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts[0], static_cast<int>(TypeHit::BODY));
    // Well past the 1.1 seconds after which a blast that caught nobody reports the platform, so a
    // second report would have come by now.
    StepSeconds(3.0f);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_TRUE(misses.empty()) << "no platform report after an area hit";
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "back in the pool";
}

TEST_P(LandingBlastTest, ALandingWithNobodyInTheAreaReportsThePlatformAfterOnePointOneSeconds) {
    // Beside the shooter's own feet: the shooter is never hurt by its own blast.
    auto* w = LaunchAndHold<LandingBlastWeaponController>(Player(0)->transform().position() +
                                                          engine::Vec2{0.3f, 0.25f});
    ASSERT_NE(w, nullptr);
    Touch(w, Ground(Player(0)));
    // No miss after 1.0 second and one after 1.2 bracket the delay without resting on the exact
    // frame.
    StepSeconds(1.0f);
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(misses.size(), 1u);
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
    EXPECT_FLOAT_EQ(Player(0)->parameterPlayer.hp, Player(0)->parameterPlayer.hpMax);
    EXPECT_FLOAT_EQ(Hp(), 100.0f);
}

TEST_P(LandingBlastTest, AHeadHitIsDirectAndTheNextShotsBlastReportsTheBody) {
    auto* w = LaunchAndHold<LandingBlastWeaponController>(BesideOpponent(0.6f, 2.0f));
    ASSERT_NE(w, nullptr);
    // Both contacts arrive before another step. Only the first may count: 20 * 1.5 = 30 for the
    // head leaves 70, and the body contact must add neither damage nor a report.
    Touch(w, Part(Player(1), TypeHit::HEAD));
    Touch(w, Part(Player(1), TypeHit::BODY));
    StepSeconds(0.3f);
    EXPECT_FALSE(w->blast.IsOpen()) << "a direct hit opens no area";
    EXPECT_FLOAT_EQ(Hp(), 100.0f - GetParam().damage1 * 1.5f);
    StepSeconds(3.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts[0], static_cast<int>(TypeHit::HEAD));

    // The earlier wait has put the weapon back in the pool. The head hit of the first shot must
    // not survive the reuse, or this blast would be reported as a head hit too.
    auto* again = LaunchAndHold<LandingBlastWeaponController>(BesideOpponent(0.6f));
    ASSERT_EQ(again, w) << "the same weapon from the pool";
    Land(again);
    StepSeconds(0.3f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(parts[1], static_cast<int>(TypeHit::BODY));
}

INSTANTIATE_TEST_SUITE_P(Heroes, LandingBlastTest, ::testing::ValuesIn(kLanding));

class IronManTest : public BlastTest {
  protected:
    IronManTest() : BlastTest(7) {}
};

TEST_F(IronManTest, TheBoostPushesAlongTheHeadingAndMakesBothHitsCostDamage2) {
    // Launched without a hold, because the boost is measured against the speed and heading of a
    // real flight.
    auto* w = dynamic_cast<IronManWeaponController*>(LaunchWeapon(*Player(0), 30.0f, 1.0f));
    ASSERT_NE(w, nullptr);
    Frame();
    const engine::Vec2 before = w->rig2d->body()->Velocity();
    Tap();
    EXPECT_TRUE(w->isDoingActive);
    EXPECT_FALSE(w->isRotating) << "the rocket keeps its heading";
    const float heading = w->transform().localRotation;
    Frame();
    Frame();
    EXPECT_NEAR(w->transform().localRotation, heading, 1e-3f);
    EXPECT_GT(w->rig2d->body()->Velocity().Length(), before.Length() + 30.0f);
    // The hold takes away the boosted speed but not the boost itself, so the direct hit costs
    // damage2: 30 * 1.5 = 45, leaving 55.
    Hold(w, BesideOpponent(0.6f, 2.0f));
    Touch(w, Part(Player(1), TypeHit::HEAD));
    EXPECT_FLOAT_EQ(Hp(), 100.0f - 30.0f * 1.5f);

    StepSeconds(3.0f);
    // The hp is put back so that the second shot is again read from 100; its blast takes 30 and
    // leaves 70.
    Player(1)->parameterPlayer.hp = 100.0f;
    auto* again = dynamic_cast<IronManWeaponController*>(LaunchWeapon(*Player(0), 30.0f, 1.0f));
    ASSERT_EQ(again, w);
    EXPECT_FALSE(again->isDoingActive) << "the pool forgets the boost";
    Frame();
    Tap();
    Hold(again, BesideOpponent(0.6f));
    Land(again);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f - 30.0f) << "the boosted blast, no head factor";
}

TEST_F(IronManTest, NoBoostOnceTheRocketHasLanded) {
    auto* w = LaunchAndHold<IronManWeaponController>(Player(0)->transform().position() +
                                                     engine::Vec2{0.3f, 0.25f});
    ASSERT_NE(w, nullptr);
    // The contact comes before the tap. Here over the shooter's own feet the blast catches nobody,
    // so any later movement could only come from a boost.
    Touch(w, Ground(Player(0)));
    const engine::Vec2 at = w->transform().position();
    Tap();
    StepSeconds(0.5f);
    EXPECT_FALSE(w->isDoingActive);
    EXPECT_NEAR((w->transform().position() - at).Length(), 0.0f, 1e-4f);
}

class VenomTest : public BlastTest {
  protected:
    VenomTest() : BlastTest(11) {}
};

TEST_F(VenomTest, TwoTapsDiveOnceAndTheDivedBlastCostsDamage2) {
    auto* w = LaunchAndHold<VenomWeaponController>(BesideOpponent(0.6f, 3.0f));
    ASSERT_NE(w, nullptr);
    Tap();
    EXPECT_TRUE(w->isWeaponActived);
    // The dive replaces the velocity instead of adding to it: straight down at 20, with the nose
    // turned to -90 degrees.
    EXPECT_NEAR(w->rig2d->body()->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(w->rig2d->body()->Velocity().y, -20.0f, 1e-3f);
    EXPECT_NEAR(w->transform().localRotation, -90.0f, 1e-3f);
    // A velocity the dive would never set. If the second tap dived again, y would be back at -20;
    // with gravity off it stays at 1.
    w->rig2d->body()->SetVelocity({1.0f, 1.0f});
    Tap();
    EXPECT_NEAR(w->rig2d->body()->Velocity().y, 1.0f, 1e-3f) << "the second tap does nothing";
    Hold(w, BesideOpponent(0.6f));
    Land(w);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f - 34.0f);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(VenomTest, ADivedGlobStrikingTheHeadCostsDamage1WithTheHeadFactor) {
    auto* w = LaunchAndHold<VenomWeaponController>(BesideOpponent(0.6f, 3.0f));
    ASSERT_NE(w, nullptr);
    Tap();
    ASSERT_TRUE(w->isWeaponActived);
    // The dive raises only the cost of the blast. A direct strike still takes damage1, 20 * 1.5 =
    // 30, and leaves 70, where damage2 would take 51.
    Touch(w, Part(Player(1), TypeHit::HEAD));
    EXPECT_FLOAT_EQ(Hp(), 100.0f - 20.0f * 1.5f);
}

TEST_F(VenomTest, ALandedGlobNeverDivesThroughTheFloor) {
    auto* w = LaunchAndHold<VenomWeaponController>(Player(0)->transform().position() +
                                                   engine::Vec2{0.3f, 0.25f});
    ASSERT_NE(w, nullptr);
    Touch(w, Ground(Player(0)));
    const engine::Vec2 at = w->transform().position();
    Tap();
    StepSeconds(0.5f);
    EXPECT_FALSE(w->isWeaponActived);
    EXPECT_NEAR((w->transform().position() - at).Length(), 0.0f, 1e-4f);
    StepSeconds(3.0f);
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_EQ(Ends(), 1);
}

// A computer Venom on a shot meant to hit (Player(1) is the offline AI) dives only where the
// dive lands on the opponent or opens its blast over it. The near test alone dived 1 to 2 units
// short, past the edge of the platform the opponent stood near, and every such shot missed.
class VenomAiTest : public BlastTest {
  protected:
    VenomAiTest() : BlastTest(TYPE_MODE::AI_OFFLINE, 1, 11) {
        // The roles are turned round here: the computer's Player(1) shoots and Player(0) is the
        // target. This constructor's base sets no hp, so the target's is set here.
        Player(0)->parameterPlayer.hp = 100.0f;
        Player(1)->parameterPlayer.isShotTargetAi = true;
    }
};

TEST_F(VenomAiTest, TheDiveWaitsUntilItWouldLandOnTheOpponent) {
    const engine::Vec2 feet = Player(0)->transform().position();
    auto* w = dynamic_cast<VenomWeaponController*>(
        LaunchWeaponAtTarget(*Player(1), feet + engine::Vec2{0.0f, 1.0f}, 45.0f));
    ASSERT_NE(w, nullptr);
    w->rangerActiveX = 2.0f;  // the widest on-target window
    // Within the window but over a shelf out of the blast's reach of the opponent.
    const float above = Part(Player(0), TypeHit::HEAD)->Bounds().max.y + w->blast.Radius() + 0.5f;
    AddShelf({feet.x + 1.2f, above - 0.1f}, {0.6f, 0.2f});
    // 1.2 to the side is inside the window of 2, so NearTest passes and only the check of where
    // the dive would land can hold it back.
    Hold(w, {feet.x + 1.2f, above + 1.0f});
    Step();
    ASSERT_TRUE(w->NearTest());
    StepSeconds(0.3f);
    EXPECT_FALSE(w->isWeaponActived) << "a dive onto the shelf would catch nobody";
    // Over the opponent's head: the dive comes and strikes it.
    Hold(w, feet + engine::Vec2{0.2f, 5.0f});
    // Ends as soon as the weapon stops; the bound makes a dive that never comes a failed check
    // instead of an endless loop.
    for (int i = 0; i < 120 && !w->isStop; ++i)
        Frame();
    EXPECT_TRUE(w->isWeaponActived);
    // Only a loss is asked for, not an amount, because the part that is struck decides the head
    // factor.
    EXPECT_LT(Player(0)->parameterPlayer.hp, 100.0f);
    EXPECT_EQ(hits.size(), 1u);
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
}

// Joker and Beerus: the same bomb, damage1 18, damage2 32 and 34.
struct BombCase {
    int hero;
    float damage1, damage2;
};
class BombTest : public BlastTest, public ::testing::WithParamInterface<BombCase> {
  protected:
    BombTest() : BlastTest(GetParam().hero) {}
    // An object that does not exist counts as not shown.
    bool Shown(engine::Object* o) const { return o && o->activeSelf(); }
};

TEST_P(BombTest, ADetonationBesideTheOpponentHurtsOnceWithDamage2) {
    // Held in the air and touching nothing, so the tap alone sets the bomb off. Both heroes'
    // weapons have to pass the cast to JokerWeaponController.
    auto* w = LaunchAndHold<JokerWeaponController>(BesideOpponent(1.5f, 1.4f));
    ASSERT_NE(w, nullptr);
    Tap();
    EXPECT_TRUE(w->isStop);
    EXPECT_TRUE(Shown(w->jokerWeaponPublic->objExplosion));
    EXPECT_FALSE(Shown(w->jokerWeaponPublic->objTexture));
    StepSeconds(0.2f);
    // 100 - 32 = 68 for hero 6 and 100 - 34 = 66 for hero 18.
    EXPECT_FLOAT_EQ(Hp(), 100.0f - GetParam().damage2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts[0], static_cast<int>(TypeHit::BODY));
    StepSeconds(3.5f);
    EXPECT_EQ(Ends(), 1);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_P(BombTest, ADetonationThatCatchesNobodyReportsThePlatformAfterOnePointFiveSeconds) {
    auto* w = LaunchAndHold<JokerWeaponController>(Player(0)->transform().position() +
                                                   engine::Vec2{4.0f, 5.0f});
    ASSERT_NE(w, nullptr);
    Tap();
    StepSeconds(1.4f);
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(misses.size(), 1u);
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
    EXPECT_FLOAT_EQ(Hp(), 100.0f);
}

TEST_P(BombTest, AnUntappedLandingBesideTheOpponentHurtsNobodyAndCannotDetonateLater) {
    auto* w = LaunchAndHold<JokerWeaponController>(BesideOpponent(0.6f));
    ASSERT_NE(w, nullptr);
    Land(w);
    EXPECT_TRUE(Shown(w->jokerWeaponPublic->objExplosionNormal));
    // The bomb lies within reach of the opponent, so a detonation now would cost damage2; the
    // stopped weapon has to ignore the tap.
    Tap();  // after the landing
    EXPECT_FALSE(w->blast.IsOpen());
    EXPECT_FALSE(Shown(w->jokerWeaponPublic->objExplosion));
    // A plain landing reports after about one second, sooner than the 1.5 of a detonation that
    // catches nobody.
    StepSeconds(0.9f);
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(misses.size(), 1u);
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
    EXPECT_FLOAT_EQ(Hp(), 100.0f);
}

TEST_P(BombTest, ADirectHitCostsDamage1AndOpensNoArea) {
    auto* w = LaunchAndHold<JokerWeaponController>(BesideOpponent(0.6f, 1.2f));
    ASSERT_NE(w, nullptr);
    Touch(w, Part(Player(1), TypeHit::BODY));
    // A detonation after the direct hit would take damage2 on top. For hero 6 the hp has to stay
    // at 100 - 18 = 82.
    Tap();
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f - GetParam().damage1);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, BombTest,
                         ::testing::Values(BombCase{6, 18.0f, 32.0f}, BombCase{18, 18.0f, 34.0f}));

// Thor: damage1 22, damage2 30.
class ThorTest : public BlastTest {
  protected:
    ThorTest() : BlastTest(10) {
        // The opponent's state is copied at the moment of the report, since the steps that follow
        // may change it before the test can look.
        EventManagerIngame::instance->SendHitPlayer.Add(
            this, 3, [this](int, WeaponController*, int) {
                heldStillAtReport = Player(1)->parameterPlayer.isNoMoveRagdoll;
                hpAtReport = Hp();
            });
    }
    bool heldStillAtReport = false;
    // Below any real hp, so a report that never came cannot pass for the expected 70.
    float hpAtReport = -1.0f;
};

TEST_F(ThorTest, AFieldDrainsTheCaughtOpponentInTwentyTicksThenReportsItHeldStill) {
    auto* w = LaunchAndHold<ThorWeaponController>(BesideOpponent(1.0f, 1.3f));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->numberUpdate, 20);
    const size_t soundsBefore = feedback.sounds.size();
    Tap();
    EXPECT_TRUE(w->thorWeaponPublic->objActiveSkill->activeSelf());
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f) << "caught with a zero-damage hit";
    EXPECT_GT(feedback.sounds.size(), soundsBefore);
    StepSeconds(1.0f);
    // Twenty ticks share damage2, 30 / 20 = 1.5 each. The margin of 1.4 asks for at least one tick
    // (98.5 is below 98.6) and at least one still to come (71.5 after nineteen is above 71.4).
    EXPECT_GT(Hp(), 100.0f - 30.0f + 1.4f);
    EXPECT_LT(Hp(), 100.0f - 1.4f);
    EXPECT_TRUE(hits.empty()) << "no report while it drains";
    StepSeconds(1.2f);
    ASSERT_EQ(hits.size(), 1u);
    // All twenty ticks have been taken when the report goes out; a report sent before the last one
    // would have seen 71.5.
    EXPECT_NEAR(hpAtReport, 70.0f, 1e-3f);
    EXPECT_TRUE(heldStillAtReport) << "held before it hears of the hit";
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
    EXPECT_NEAR(Hp(), 70.0f, 1e-3f);
}

TEST_F(ThorTest, AnEmptyFieldReportsThePlatformAfterTwoPointOneSeconds) {
    auto* w = LaunchAndHold<ThorWeaponController>(Player(0)->transform().position() +
                                                  engine::Vec2{4.0f, 5.0f});
    ASSERT_NE(w, nullptr);
    Tap();
    // Nothing after 2.0 seconds and one report after 2.2 bracket the delay, which is longer than
    // the drain needs.
    StepSeconds(2.0f);
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_FALSE(w->transTexutreWeapon->activeSelf()) << "the hammer vanishes at once";
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(ThorTest, AfterAPlatformTheTapDoesNothingAndARollIntoTheOpponentHitsDirectly) {
    auto* w = LaunchAndHold<ThorWeaponController>(BesideOpponent(1.0f));
    ASSERT_NE(w, nullptr);
    Land(w);
    Tap();
    EXPECT_FALSE(w->thorWeaponPublic->objActiveSkill->activeSelf());
    EXPECT_FALSE(w->blast.IsOpen());
    // Landing takes away the skill but does not stop the hammer, so this contact still counts as a
    // direct hit with damage1: 100 - 22 = 78.
    Touch(w, Part(Player(1), TypeHit::BODY));
    EXPECT_FLOAT_EQ(Hp(), 100.0f - 22.0f);
    StepSeconds(4.0f);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_TRUE(misses.empty()) << "no platform landing after the hit";
}

TEST_F(ThorTest, AHammerThatNeverComesToRestStillEndsTheShotOnce) {
    auto* w = LaunchAndHold<ThorWeaponController>(BesideOpponent(1.0f));
    ASSERT_NE(w, nullptr);
    Land(w);
    // Kept moving, never slower than 0.1, until the shot's time-out or the arena's edge ends it.
    w->rig2d->body()->SetGravityScale(1.0f);
    for (int i = 0; i < 14 * 60 && Ends() == 0; ++i) {
        // Set anew before each step, so that neither friction nor a bounce can bring the hammer to
        // rest and end the shot the usual way.
        w->rig2d->body()->SetVelocity({-3.0f, 1.0f});
        Frame();
    }
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_EQ(Ends(), 1);
    // Coming to rest after the forced end must not report the same shot again.
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
}  // namespace parabola::testing
