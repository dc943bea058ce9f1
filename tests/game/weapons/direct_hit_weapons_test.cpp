// The eight direct-hit heroes: every shot ends with exactly one report and the catalogue's
// damage, each hero's sound and effects, Groot's roll and Deadpool's per-side tumble.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/body.h"
#include "game/weapons/direct_hit_publics.h"
#include "game/weapons/direct_hit_weapons.h"
#include "game/weapons/weapon_animator.h"
#include "game/weapons/weapon_public.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// Hero id, the weapon's damage on the body and on the head (content/data/weapons.json), and
// the sound its hit plays.
struct HeroCase {
    int hero;
    float body, head;
    // Compared with the clip names the feedback recorder has gathered.
    const char* sound;
};
// The head column is written out instead of computed because the factor is not the same for every
// hero: 20 to 30, 22 to 33 and 24 to 36 are 1.5 times, but Deadpool's 22 to 35.2 is 1.6 times.
const HeroCase kHeroes[] = {
    {1, 20.0f, 30.0f, "PlayerArcherOnTarget"},   // Archer
    {2, 20.0f, 30.0f, "PlayerCapExplosion"},     // Captain
    {4, 22.0f, 33.0f, "PlayerPanOnTarget"},      // Pantheon
    {12, 20.0f, 30.0f, "PlayerIronExplosion"},   // BlackPanther
    {13, 22.0f, 35.2f, "PlayerPanOnTarget"},     // Deadpool
    {14, 20.0f, 30.0f, "PlayerPanOnTarget"},     // Groot
    {19, 24.0f, 36.0f, "PlayerArcherOnTarget"},  // Vegeta
    {20, 22.0f, 33.0f, "PlayerArcherOnTarget"},  // Aquaman
};

class DirectHitTest : public WeaponTest, public ::testing::WithParamInterface<HeroCase> {
  protected:
    // The hero under test goes to Player(0), who shoots; the opponent is hero 3 throughout.
    DirectHitTest() : WeaponTest(TYPE_MODE::FRIENDS, GetParam().hero, 3) {}
    // Looks through the whole list of recorded sounds, so it does not matter what else was played
    // around the clip.
    bool Heard(const std::string& clip) const {
        for (const std::string& s : feedback.sounds)
            if (s == clip) return true;
        return false;
    }
};

// Fires a body shot and then a head shot in the same duel.
TEST_P(DirectHitTest, AHitCostsTheCatalogueDamageAndReportsOnce) {
    const HeroCase c = GetParam();
    for (TypeHit part : {TypeHit::BODY, TypeHit::HEAD}) {
        // The second pass starts from empty lists and full hp, so its counts and cost are its own.
        hits.clear();
        misses.clear();
        Player(1)->parameterPlayer.hp = 100.0f;
        WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.5f);
        ASSERT_NE(w, nullptr);
        // Weapon ids follow the hero ids at a fixed distance: hero 1 has weapon 100 and hero 20
        // has 119.
        EXPECT_EQ(w->weaponPublic->idWeapon, 99 + c.hero);
        StepSeconds(0.1f);
        Touch(w, Part(Player(1), part));
        // One flight may cost hp once. For Pantheon's head shot that is 33, and a counted second
        // limb would make it 55.
        Touch(w, Part(Player(1), TypeHit::BODY));  // a second limb in the same flight
        const float cost = part == TypeHit::HEAD ? c.head : c.body;
        EXPECT_NEAR(Player(1)->parameterPlayer.hp, 100.0f - cost, 1e-3f) << c.hero;
        EXPECT_TRUE(Heard(c.sound)) << c.hero;
        // Leaves time for a late second report and for the return to the pool.
        StepSeconds(3.5f);
        EXPECT_EQ(hits.size(), 1u) << c.hero;
        EXPECT_EQ(misses.size(), 0u) << c.hero;
        EXPECT_FALSE(w->gameObject()->activeSelf()) << "back in the pool";
    }
}

// No contact is faked here: the weapon has to reach the platform by its own flight, so its
// collider and the landing code are tested together.
TEST_P(DirectHitTest, AMissThatFliesIntoTheGroundReportsOnePlatformEnd) {
    const HeroCase c = GetParam();
    Player(1)->parameterPlayer.hp = 100.0f;
    // Straight down from the shot point onto the shooter's own platform.
    WeaponController* w = LaunchWeapon(*Player(0), -90.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    StepSeconds(6.0f);  // landing, Groot's rest and roll, the report and the return
    EXPECT_EQ(misses.size(), 1u) << c.hero;
    EXPECT_EQ(hits.size(), 0u) << c.hero;
    EXPECT_FLOAT_EQ(Player(1)->parameterPlayer.hp, 100.0f);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

// The name function labels each instance by hero id, such as Hero13, so a failure names the hero
// instead of a row number.
INSTANTIATE_TEST_SUITE_P(Heroes, DirectHitTest, ::testing::ValuesIn(kHeroes),
                         [](const auto& info) { return "Hero" + std::to_string(info.param.hero); });

class PlainWeaponTest : public WeaponTest {
  protected:
    // Player(0) shoots as hero 1 and Player(1) as hero 13, so one duel serves both the Archer test
    // and the knife thrown from the second side.
    PlainWeaponTest() : WeaponTest(TYPE_MODE::FRIENDS, 1, 13) {}
};

// Compares the two moments at which the impact appears: inside the contact when a duelist is
// struck, and together with the platform report when the ground is.
TEST_F(PlainWeaponTest, TheImpactShowsOnAHitAtOnceAndOnALandingASecondLater) {
    auto* archer = dynamic_cast<ArcherWeaponController*>(LaunchWeapon(*Player(0), 30.0f, 1.0f));
    ASSERT_NE(archer, nullptr);
    ASSERT_NE(archer->objExplosion, nullptr);
    EXPECT_FALSE(archer->objExplosion->activeSelf());
    Touch(archer, Part(Player(1), TypeHit::BODY));
    EXPECT_TRUE(archer->objExplosion->activeSelf());
    // The wait outlasts the return to the pool, so the next launch starts with the impact hidden.
    StepSeconds(2.2f);
    EXPECT_FALSE(archer->objExplosion->activeSelf()) << "hidden on the way back to the pool";

    archer = dynamic_cast<ArcherWeaponController*>(LaunchWeapon(*Player(0), 30.0f, 1.0f));
    ASSERT_NE(archer, nullptr);
    Touch(archer, Ground(Player(0)));
    // Nothing at 0.9 s, then both the impact and the report at 1.1 s, which puts them about a
    // second after the landing.
    StepSeconds(0.9f);
    EXPECT_FALSE(archer->objExplosion->activeSelf());
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_TRUE(archer->objExplosion->activeSelf());
    EXPECT_EQ(misses.size(), 1u);
}

TEST_F(PlainWeaponTest, DeadpoolsKnifeTumblesByItsShootersSide) {
    // Player(1) holds Deadpool's knife here.
    struct Case {
        int shooter;
        const char* trigger;
    };
    for (const Case& c : {Case{1, "isPlayer2"}}) {
        // The second duelist stands on the right, so the knife is thrown at 150 degrees, up and to
        // the left.
        auto* knife =
            dynamic_cast<DeadpoolWeaponController*>(LaunchWeapon(*Player(c.shooter), 150.0f, 1.0f));
        ASSERT_NE(knife, nullptr);
        WeaponAnimator* animator = knife->weaponPanPublic->animator;
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->enabled);
        EXPECT_EQ(animator->current, c.trigger);
        // The rotation is compared across three steps, because an animator that was enabled but
        // not running would pass the checks above.
        const float before = animator->target->transform.localRotation;
        Step(3);
        EXPECT_NE(animator->target->transform.localRotation, before) << "it tumbles";
        // The hit must stop the tumble and show the explosion within the contact itself.
        Touch(knife, Part(Player(0), TypeHit::BODY));
        EXPECT_FALSE(animator->enabled);
        EXPECT_TRUE(knife->weaponPanPublic->objExplosion->activeSelf());
    }
}

class DeadpoolSidesTest : public WeaponTest {
  protected:
    // Deadpool now belongs to Player(0). The heroes are fixed when the fixture is built, so the
    // other side needs a fixture of its own.
    DeadpoolSidesTest() : WeaponTest(TYPE_MODE::FRIENDS, 13, 1) {}
};

TEST_F(DeadpoolSidesTest, TheFirstDuelistsKnifePlaysTheFirstClip) {
    auto* knife = dynamic_cast<DeadpoolWeaponController*>(LaunchWeapon(*Player(0), 30.0f, 1.0f));
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->weaponPanPublic->animator->current, "isPlayer1");
}

class GrootTest : public WeaponTest {
  protected:
    GrootTest() : WeaponTest(TYPE_MODE::FRIENDS, 14, 1) {}
};

// Fired straight down, so the pod lands on the shooter's own platform, and the roll is then
// measured from where it came to rest.
TEST_F(GrootTest, ALandedPodRestsThenRollsTowardsTheOpponentAndEndsOnce) {
    auto* pod = dynamic_cast<GrootWeaponController*>(LaunchWeapon(*Player(0), -90.0f, 1.0f));
    ASSERT_NE(pod, nullptr);
    // The loop stops at the landing, so the one-second rest is timed from there. The limit of 120
    // steps keeps a pod that never lands from hanging the test.
    for (int i = 0; i < 120 && !pod->isStop; ++i)
        Step();
    ASSERT_TRUE(pod->isStop) << "it landed";
    const float landedX = pod->transform().position().x;
    StepSeconds(0.9f);
    EXPECT_FALSE(pod->isDoingMoveToTarget) << "it rests a second first";
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.2f);
    EXPECT_TRUE(pod->isDoingMoveToTarget);
    // By now the pod has rolled for about a quarter of a second at most, so more than 0.5 units
    // means a speed above roughly 2 units per second, and the sign gives the direction.
    StepSeconds(0.15f);
    const float dx = pod->transform().position().x - landedX;
    EXPECT_GT(dx, 0.5f) << "towards the opponent on the right";
    // The roll has to end by itself, with the single platform report and no hit.
    StepSeconds(3.0f);
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(pod->isDoingMoveToTarget);
}

}  // namespace
}  // namespace parabola::testing
