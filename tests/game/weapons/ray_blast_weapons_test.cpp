// Songoku's and Frieza's ball, fired by the local duelist in a two-player duel: the tap stops it
// and its ray finds the ground ahead and below; the blast opens there after the charge and hurts
// an opponent inside it once with damage2 (content/data/weapons.json); a ray that finds nothing
// ends the shot at once with one landing report and returns the ball.
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "game/weapons/ray_blast_weapons.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

struct RayCase {
    int hero;
    float damage2;
    float runs;  // how far the blast runs along the ground
};

class RayBlastTest : public WeaponTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    RayBlastTest() : WeaponTest(TYPE_MODE::FRIENDS, GetParam().hero, 1) {
        Player(1)->parameterPlayer.hp = 100.0f;
    }
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    void Tap() {
        engine.input.Press({10, 10});
        Frame();
        engine.input.Release({10, 10});
        Frame();
    }
    RayBlastWeaponController* LaunchAndHold(engine::Vec2 at) {
        WeaponController* w = LaunchWeapon(*Player(0), 40.0f, 1.2f);
        Frame();
        auto* c = dynamic_cast<RayBlastWeaponController*>(w);
        if (!c) return nullptr;
        engine::Body* b = c->rig2d->body();
        b->SetGravityScale(0.0f);
        b->SetVelocity({});
        b->SetPosition(at);
        c->transform().SetPosition(at);
        return c;
    }
    float Hp() { return Player(1)->parameterPlayer.hp; }
};

TEST_P(RayBlastTest, ATapAboveAndBeforeTheOpponentBlastsItOnceAfterTheCharge) {
    // 45 degrees down and forward: the ray meets the platform about under the opponent. A
    // Songoku blast landing short of it runs on to it.
    const engine::Vec2 feet = Player(1)->transform().position();
    const float shortBy = GetParam().runs > 0.0f ? 2.0f : 0.0f;
    auto* w = LaunchAndHold(feet + engine::Vec2{-3.0f - shortBy, 3.0f});
    ASSERT_NE(w, nullptr);
    Tap();
    EXPECT_TRUE(w->isStop) << "the ball stops on the tap";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f) << "nothing before the 0.6 s charge ends";
    EXPECT_TRUE(hits.empty());
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f - GetParam().damage2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts[0], static_cast<int>(TypeHit::BODY));
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1) << "one end event";
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "back in the pool";
    Tap();  // a later tap on the pooled ball does nothing
    StepSeconds(1.0f);
    EXPECT_EQ(Ends(), 1);
}

TEST_P(RayBlastTest, ABlastThatCatchesNobodyReportsOneLandingAndTheBallReturns) {
    // Above the shooter's own platform, facing away from the opponent by a good margin.
    const engine::Vec2 feet = Player(0)->transform().position();
    auto* w = LaunchAndHold(feet + engine::Vec2{-4.0f, 2.0f});
    ASSERT_NE(w, nullptr);
    Tap();
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f);
    EXPECT_FLOAT_EQ(Player(0)->parameterPlayer.hp, Player(0)->parameterPlayer.hpMax);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_P(RayBlastTest, ARayThatFindsNothingEndsTheShotAtOnceWithOneLandingReport) {
    // High above the arena's roof: nothing lies within 100 units along the ray.
    auto* w = LaunchAndHold({Player(0)->transform().position().x, 250.0f});
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->Raycast().has_value());
    Tap();
    EXPECT_EQ(misses.size(), 1u) << "reported in the tap's frame";
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "returned at once";
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
}

TEST_P(RayBlastTest, ADirectHitOnTheHeadCostsDamage1AsTheBody) {
    auto* w = LaunchAndHold(Player(1)->transform().position() + engine::Vec2{-0.5f, 2.0f});
    ASSERT_NE(w, nullptr);
    Touch(w, Part(Player(1), TypeHit::HEAD));
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Hp(), 80.0f) << "damage1, no head factor";
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts[0], static_cast<int>(TypeHit::BODY));
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, RayBlastTest,
                         ::testing::Values(RayCase{16, 34.0f, 6.0f}, RayCase{17, 32.0f, 0.0f}));

// The computer's poll on a shot meant to hit: Player(1) is the offline AI and its ray leaves
// 45 degrees down and to the left. A ray meeting a platform at the opponent's x but well above
// (or below) it is no reason to tap: the blast there would catch nobody. Comparing x alone
// tapped there, and a computer Frieza missed every shot at an opponent on a ledge's edge.
class RayBlastAiTest : public WeaponTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    RayBlastAiTest() : WeaponTest(TYPE_MODE::AI_OFFLINE, 1, GetParam().hero) {
        Player(0)->parameterPlayer.hp = 100.0f;
        Player(1)->parameterPlayer.isShotTargetAi = true;
    }
    void Hold(WeaponController* w, engine::Vec2 at) {
        engine::Body* b = w->rig2d->body();
        b->SetGravityScale(0.0f);
        b->SetVelocity({});
        b->SetPosition(at);
        w->transform().SetPosition(at);
    }
    float Hp() { return Player(0)->parameterPlayer.hp; }
};

TEST_P(RayBlastAiTest, ThePollTapsOnlyWhereTheBlastWouldCatchTheOpponent) {
    const engine::Vec2 feet = Player(0)->transform().position();
    auto* w = dynamic_cast<RayBlastWeaponController*>(
        LaunchWeaponAtTarget(*Player(1), feet + engine::Vec2{0.0f, 1.0f}, 45.0f));
    ASSERT_NE(w, nullptr);
    // A shelf hanging above the opponent's head, out of the blast's reach of it; the ray meets
    // its top half a unit beside the opponent.
    const float above = Part(Player(0), TypeHit::HEAD)->Bounds().max.y + w->blast.Radius() + 0.5f;
    AddShelf({feet.x + 0.5f, above - 0.1f}, {0.6f, 0.2f});
    Hold(w, {feet.x + 2.5f, above + 2.0f});
    Step();
    w->rangerActiveX = 0.8f;  // Frieza's widest window
    const auto shelfHit = w->CastRay();
    ASSERT_TRUE(shelfHit.has_value());
    ASSERT_NEAR(shelfHit->point.x, feet.x + 0.5f, 0.05f) << "the ray meets the shelf";
    StepSeconds(0.5f);
    EXPECT_FALSE(w->isWeaponActived) << "no tap where the blast would catch nobody";
    // Beside the opponent's feet, on its own platform: the tap comes, and the blast hurts.
    Hold(w, {feet.x + 3.5f, feet.y + 3.0f});
    StepSeconds(0.2f);
    EXPECT_TRUE(w->isWeaponActived);
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(Hp(), 100.0f - GetParam().damage2);
    EXPECT_EQ(hits.size(), 1u);
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, RayBlastAiTest,
                         ::testing::Values(RayCase{16, 34.0f, 6.0f}, RayCase{17, 32.0f, 0.0f}));

}  // namespace
}  // namespace parabola::testing
