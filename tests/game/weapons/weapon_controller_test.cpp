// The projectile base: launch velocities, orientation, body parts, damage, the end of a shot
// and the return to the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hub/data_manager.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/ballistic_speed.h"
#include "game/weapons/weapon_public.h"
#include "game/weapons/weapon_templates.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// Launches projectiles in a started duel and compares velocity, damage, events and pool counts
// with worked values. Contacts are mostly handed to the projectile directly, so those tests need
// no real collision, while the target launches run through the physics world and are measured
// where they cross the aim point. What a shot leads to is read from the hit and miss lists that
// the fixture fills from the event bus. Timing checks step the engine to just before and just
// after a deadline.
engine::Vec2 Velocity(WeaponController* w) {
    return w->rig2d->body()->Velocity();
}

TEST_F(WeaponTest, ForceLaunchCapsTheForceAndFollowsTheAngle) {
    struct Case {
        float force, angle, rate;
        engine::Vec2 expected;
    };
    // Launch speed is the force, capped at 2.5, times the rate, then split along the angle. Force
    // 1 at rate 10 gives speed 10, and at 45 degrees 7.0711 on both axes. Force 2.5 at rate 6
    // gives 15, pointing left at 180 degrees.
    const Case cases[] = {
        {1.0f, 45.0f, 10.0f, {7.0711f, 7.0711f}},
        {3.0f, 0.0f, 10.0f, {25.0f, 0.0f}},    // above the cap: 2.5
        {2.5f, 180.0f, 6.0f, {-15.0f, 0.0f}},  // straight back
        {0.5f, 90.0f, 10.0f, {0.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        WeaponController* w = LaunchWeapon(*Player(0), 0.0f, 0.0f);
        ASSERT_NE(w, nullptr);
        // Set after the launch, because launching replaces the rate with the catalogue's. The
        // second Fire then uses the row's value.
        w->rateConvert = c.rate;
        w->Fire(c.force, c.angle, false);
        EXPECT_NEAR(Velocity(w).x, c.expected.x, 1e-3f) << c.force << " at " << c.angle;
        EXPECT_NEAR(Velocity(w).y, c.expected.y, 1e-3f) << c.force << " at " << c.angle;
        EXPECT_TRUE(w->isFire && w->isMove && w->isRotating);
        EXPECT_FALSE(w->isStop);
        // Hands the projectile back before the next row launches, so shots do not pile up.
        w->DisableWeapone();
    }
}

TEST_F(WeaponTest, TheCatalogueRateReplacesTheDefault) {
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->rateConvert, w->data->rateConvertForce);
    EXPECT_FLOAT_EQ(w->forceMax, 2.5f);
}

TEST_F(WeaponTest, OrientationFollowsTheVelocity) {
    WeaponController* w = LaunchWeapon(*Player(0), 90.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->transform().localRotation, 90.0f, 1e-3f);
    EXPECT_FALSE(w->isMirrored);  // straight up counts as a rightward flight
    // The same projectile is fired again, so its orientation must be worked out afresh. At 135
    // degrees it flies left and is mirrored, yet the rotation stays the full flight angle.
    w->Fire(1.0f, 135.0f, false);
    EXPECT_TRUE(w->isMirrored);
    EXPECT_NEAR(w->transform().localRotation, 135.0f, 1e-3f);
    EXPECT_TRUE(w->gameObject()->activeSelf());
}

// Fires a projectile of the first hero from `from` at `target` with the elevation and runs
// the physics world until it has crossed the target's x; the height it had there (between the
// two steps either side), or NaN when it stopped or never got there.
class TargetLaunch : public WeaponTest {
  protected:
    // The helper below spawns straight from the pool and not through LaunchWeapon, so the
    // templates are asked for here first.
    TargetLaunch() { EnsureWeaponTemplates(*DataManager::instance->poolManger); }
    float HeightCrossingTarget(engine::Vec2 from, engine::Vec2 target, float angle,
                               WeaponController** fired = nullptr, float gravityScale = 1.0f);
};

float TargetLaunch::HeightCrossingTarget(engine::Vec2 from, engine::Vec2 target, float angle,
                                         WeaponController** fired, float gravityScale) {
    ObjectPoolManager* pool = DataManager::instance->poolManger;
    engine::Object* o = pool->SpawnWeapon(100);
    if (!o) return std::nanf("");
    auto* w = o->GetComponent<WeaponController>();
    w->playerController = Player(0);
    // Gravity scale and position must be in place before Fire, since the launch speed for a target
    // depends on both.
    w->rig2d->body()->SetGravityScale(gravityScale);
    o->transform.SetPosition(from);
    w->Fire(target, angle, true);
    // Handed out before the flight, so the caller has the projectile even when the result is NaN.
    // It stays null only when nothing was spawned.
    if (fired) *fired = w;
    // Multiplying by the side makes one comparison serve both directions: the product turns zero
    // or positive once the projectile reaches the target's x.
    const float side = target.x < from.x ? -1.0f : 1.0f;
    engine::Vec2 last = w->transform().position();
    for (int i = 0; i < 600 && !w->isStop; ++i) {
        Step();
        const engine::Vec2 now = w->transform().position();
        if ((now.x - target.x) * side >= 0.0f) {
            // Linear interpolation between two steps. For a target at x = 55 with steps at 54.9
            // and 55.1, k is 0.5 and the height is midway between the two. The earlier step lies
            // short of the target, so the divisor is not zero as long as the launch point has a
            // different x.
            const float k = (target.x - last.x) / (now.x - last.x);
            return last.y + (now.y - last.y) * k;
        }
        last = now;
    }
    return std::nanf("");
}

TEST_F(TargetLaunch, ATargetLaunchMeetsItsTargetInThePhysicsWorld) {
    // High above the ground right of the duelists, where the flight meets nothing: targets
    // above, level with and below the launch point, on both sides, at low and steep elevations.
    const engine::Vec2 from{45.0f, 14.0f};
    const struct {
        engine::Vec2 offset;
        float angle;
    } cases[] = {{{10.0f, 0.0f}, 45.0f}, {{-8.0f, 0.0f}, 30.0f},  {{9.0f, 3.0f}, 50.0f},
                 {{-7.0f, 4.0f}, 64.0f}, {{12.0f, -5.0f}, 20.0f}, {{-10.0f, -6.0f}, 40.0f},
                 {{6.0f, -2.0f}, 10.0f}};
    for (const auto& c : cases) {
        WeaponController* w = nullptr;
        const engine::Vec2 target = from + c.offset;
        // A flight that stops early yields NaN, which fails the EXPECT_NEAR below, so no separate
        // check is needed.
        const float y = HeightCrossingTarget(from, target, c.angle, &w);
        ASSERT_NE(w, nullptr);
        // Within a projectile's thickness of the aim point: a duelist there is struck.
        EXPECT_NEAR(y, target.y, 0.15f)
            << "aimed at " << c.offset.x << "," << c.offset.y << " at " << c.angle << " degrees";
        EXPECT_EQ(Velocity(w).x < 0.0f, c.offset.x < 0.0f) << "flies towards the target side";
        w->DisableWeapone();
    }
}

TEST_F(TargetLaunch, ATargetLaunchFallsWithTheBodysOwnGravity) {
    // A projectile that falls at half the world's pull still lands where it is aimed.
    const engine::Vec2 from{45.0f, 14.0f}, target{55.0f, 12.0f};
    WeaponController* w = nullptr;
    const float y = HeightCrossingTarget(from, target, 35.0f, &w, 0.5f);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(y, target.y, 0.15f);
    // The scale was changed by hand on a pooled projectile, so it is put back to 1.
    w->rig2d->body()->SetGravityScale(1.0f);
}

TEST_F(TargetLaunch, AnUnreachableTargetFallsBackToALobThatStillMeetsIt) {
    const engine::Vec2 from{45.0f, 12.0f};
    // Ten units up and one across cannot be reached at 20 degrees.
    const engine::Vec2 target = from + engine::Vec2{1.0f, 10.0f};
    // At 20 degrees even a straight line rises only about 0.36 over one unit across, and gravity
    // bends the path lower still, so no speed can reach a point ten units up.
    EXPECT_FALSE(SpeedToReach(from, target, 20.0f, 9.81f));
    WeaponController* w = nullptr;
    const float y = HeightCrossingTarget(from, target, 20.0f, &w);
    ASSERT_NE(w, nullptr);
    // A speed formula without a solution would show up here as NaN or infinity.
    EXPECT_TRUE(std::isfinite(Velocity(w).x) && std::isfinite(Velocity(w).y));
    EXPECT_NEAR(y, target.y, 0.15f) << "the lob is aimed at the same point";
}

// The lookup needs nothing but the collider's name, so this runs without a duel. The names must be
// spelled exactly as in the rows, odd ones included. A hook of -1 means there is none: lower limbs
// have two hooks, the other parts one, and BoxStand none although it counts as a foot.
TEST(BodyParts, CollidersMapToPartsFollowPointsAndBloodHooks) {
    using B = IndexBoneBlood;
    struct Row {
        const char* name;
        TypeHit part;
        const char* follow;
        int hook0, hook1;
    };
    const Row rows[] = {
        {"BoxHead", TypeHit::HEAD, "transHeadBoneFollow", int(B::HEAD), -1},
        {"BoxBody", TypeHit::BODY, "transBodyBoneFollow", int(B::BODY), -1},
        {"BoxHandLeftUp", TypeHit::HAND_L_UP, "transHandLUpBoneFollow", int(B::ARM_L1), -1},
        {"BoxHandLeftDown", TypeHit::HAND_L_DOWN, "transHandLDownBoneFollow", int(B::ARM_L2),
         int(B::ARM_L3)},
        {"BoxHandRightUp", TypeHit::HAND_R_UP, "transHandRUpBoneFollow", int(B::ARM_R1), -1},
        {"BoxHandRightDown", TypeHit::HAND_R_DOWN, "transHandRDownBoneFollow", int(B::ARM_R2),
         int(B::ARM_R3)},
        {"BoxFoodLeftUp", TypeHit::FOOT_L_UP, "transFootLUpBoneFollow", int(B::LEG_L1), -1},
        {"BoxFoodLeftDown", TypeHit::FOOT_L_DOWN, "transFootLDownBoneFollow", int(B::LEG_L2),
         int(B::LEG_L3)},
        // The right leg is crosswise.
        {"BoxFoodRigtDown", TypeHit::FOOT_R_UP, "transFootRUpBoneFollow", int(B::LEG_R1), -1},
        {"BoxFoodRigtUp", TypeHit::FOOT_R_DOWN, "transFootRDownBoneFollow", int(B::LEG_R2),
         int(B::LEG_R3)},
        {"BoxStand", TypeHit::FOOT_R_DOWN, "transFootRDownBoneFollow", -1, -1},
    };
    for (const Row& r : rows) {
        const BodyPartHit hit = BodyPartOfCollider(r.name);
        EXPECT_EQ(hit.typeHit, r.part) << r.name;
        EXPECT_EQ(hit.followField, r.follow) << r.name;
        EXPECT_EQ(hit.bloodHooks[0], r.hook0) << r.name;
        EXPECT_EQ(hit.bloodHooks[1], r.hook1) << r.name;
    }
}

TEST_F(WeaponTest, AHeadHitCostsThirtyAndAnyOtherPartTwenty) {
    struct Case {
        TypeHit part;
        float cost;
    };
    for (const Case& c : {Case{TypeHit::HEAD, 30.0f}, Case{TypeHit::BODY, 20.0f},
                          Case{TypeHit::FOOT_R_UP, 20.0f}}) {
        // Health and the recorded lists are reset for each row, so the cost is measured from 100
        // and index 0 is this row's hit.
        Player(1)->parameterPlayer.hp = 100.0f;
        hits.clear();
        parts.clear();
        WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
        ASSERT_NE(w, nullptr);
        Touch(w, Part(Player(1), c.part));
        EXPECT_FLOAT_EQ(Player(1)->parameterPlayer.hp, 100.0f - c.cost);
        ASSERT_EQ(hits.size(), 1u);
        // The duelist touched is Player(1), yet the id is 0, the same one that Player(0)'s misses
        // carry: the event names the shooter.
        EXPECT_EQ(hits[0], 0);
        EXPECT_EQ(parts[0], static_cast<int>(c.part));
        EXPECT_EQ(Player(1)->parameterPlayer.weaponChildCurrent, w);
        EXPECT_TRUE(w->isStop);
        // Lets the ending of this hit run past two seconds before the next row launches.
        StepSeconds(2.1f);
    }
}

TEST_F(WeaponTest, TheShootersOwnBodyNeitherStopsNorHurts) {
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    const float hp = Player(0)->parameterPlayer.hp;
    Touch(w, Part(Player(0), TypeHit::BODY));
    EXPECT_FALSE(w->isStop);
    EXPECT_EQ(Player(0)->parameterPlayer.hp, hp);
    EXPECT_EQ(Ends(), 0);
    // Touch calls ContactEnter directly and so passes by this filter. The shooter's body is
    // therefore checked twice: in the contact handler above and in the filter here.
    EXPECT_FALSE(w->AllowContact2D(*w->boxCollider2d, *Part(Player(0), TypeHit::HEAD)));
    EXPECT_TRUE(w->AllowContact2D(*w->boxCollider2d, *Part(Player(1), TypeHit::HEAD)));
}

// The steps add up from the contact: 0.95 s has no report, 1.05 s has one, at 2.95 s the
// projectile is still active and at 3.10 s it is pooled.
TEST_F(WeaponTest, APlatformLandingReportsAfterOneSecondAndPoolsTwoLater) {
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    engine::Collider* ground = Ground(Player(0));
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(ground->CompareTag(StringHelper::TAG_FLATFROM));
    Touch(w, ground);
    EXPECT_TRUE(w->isStop);
    StepSeconds(0.95f);
    EXPECT_TRUE(misses.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0], 0);
    ObjectPoolManager* pool = DataManager::instance->poolManger;
    const int idWeapon = Player(0)->parameterPlayer.idWeapon;
    StepSeconds(1.9f);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    // LiveCount counts the projectiles waiting in the pool, so it is 0 while this one is out and 1
    // after its return.
    EXPECT_EQ(pool->dicPoolWeapon[idWeapon].LiveCount(), 0);
    StepSeconds(0.15f);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(pool->dicPoolWeapon[idWeapon].LiveCount(), 1);
    // A second return leaves the pool as it is.
    w->DisableWeapone();
    EXPECT_EQ(pool->dicPoolWeapon[idWeapon].LiveCount(), 1);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(WeaponTest, AfterAPlatformContactTheOpponentIsNotHurt) {
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    const float hp = Player(1)->parameterPlayer.hp;
    Touch(w, Ground(Player(0)));
    Touch(w, Part(Player(1), TypeHit::HEAD));
    // Longer than the three seconds a landing takes to report and return, so a late hit or a
    // second report would be seen.
    StepSeconds(3.5f);
    EXPECT_EQ(Player(1)->parameterPlayer.hp, hp);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(misses.size(), 1u);
}

TEST_F(WeaponTest, AShotThatLeavesTheArenaOrFliesTooLongEndsAsAMiss) {
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    w->gameObject()->transform.SetPosition({0.0f, -200.0f});
    // The position was set on the object, so the physics body has to be brought into line before
    // the world steps. The miss then comes in the very next step, without the one-second wait of a
    // landing.
    w->rig2d->SyncFromObject();
    Step();
    ASSERT_EQ(misses.size(), 1u);
    StepSeconds(2.1f);
    EXPECT_FALSE(w->gameObject()->activeSelf());

    WeaponController* v = LaunchWeapon(*Player(0), 90.0f, 2.5f);
    ASSERT_NE(v, nullptr);
    // With no gravity and no velocity the projectile hangs in place, so neither a contact nor the
    // arena's edge can end it. Only the flight limit of 0.2 s can, and 0.3 s passes it.
    v->timeFlightMax = 0.2f;
    v->rig2d->body()->SetGravityScale(0.0f);
    v->rig2d->body()->SetVelocity({});
    StepSeconds(0.3f);
    EXPECT_EQ(misses.size(), 2u);
    EXPECT_EQ(Ends(), 2);
}

// A probe answers through SendFireOnTarget with whether it met the opponent and the angle it was
// fired at. Two are in flight at once to show that neither takes over the other's angle.
TEST_F(WeaponTest, ProbesReportTheirOwnAnglesAndDealNoDamage) {
    std::vector<std::pair<bool, float>> verdicts;
    EventManagerIngame::instance->SendFireOnTarget.Add(
        this, 3, [&](bool on, float a) { verdicts.emplace_back(on, a); });
    WeaponTestEngleController* a = LaunchWeaponTestEngle(*Player(0), {0, 0}, 40.0f);
    WeaponTestEngleController* b = LaunchWeaponTestEngle(*Player(0), {0, 0}, 55.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);  // fired in the same frame: two probes
    Touch(a, Ground(Player(0)));
    const float hp = Player(1)->parameterPlayer.hp;
    Touch(b, Part(Player(0), TypeHit::BODY));  // the shooter: ignored
    Touch(b, Part(Player(1), TypeHit::BODY));
    ASSERT_EQ(verdicts.size(), 2u);
    // Verdicts arrive in the order of the contacts: the platform gives false, the opponent true,
    // and the shooter's own body adds none.
    EXPECT_EQ(verdicts[0], std::make_pair(false, 40.0f));
    EXPECT_EQ(verdicts[1], std::make_pair(true, 55.0f));
    EXPECT_EQ(Player(1)->parameterPlayer.hp, hp);
    EXPECT_EQ(Ends(), 0);
    // Both probes are back in their pool as soon as they have given their verdict, without a step
    // in between.
    EXPECT_EQ(DataManager::instance->poolManger->weaponTestEnglePool.LiveCount(), 2);
}

}  // namespace
}  // namespace parabola::testing
