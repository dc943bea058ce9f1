// The split weapons: a tap bursts the flying weapon into pooled children, the first child that
// hurts makes the parent report one hit, the last child ends the shot (a miss if none hurt),
// a landed parent never bursts, and the shot ends however its children fare.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "game/hub/data_manager.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/split_publics.h"
#include "game/weapons/split_weapons.h"
#include "game/weapons/weapon_child_controllers.h"
#include "game/weapons/weapon_templates.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// Drives a bursting weapon through a whole shot: BurstAt launches a parent from Player(0), sets
// its flight and taps, and the children turn up in the parent's listChildFired. Hold then freezes
// them and Touch hands them contacts one at a time, so a test decides which child hurts, lands or
// hangs. The outcome is read from the recorded hit and miss reports, the opponent's hp and the
// pool counts. Tests whose parent must land or strike before the tap launch it themselves, because
// BurstAt already taps.
constexpr int kWolf = 8, kTf = 9, kCell = 15, kFlash = 21;

class SplitTest : public WeaponTest {
  protected:
    explicit SplitTest(int hero) : WeaponTest(TYPE_MODE::FRIENDS, hero, 1) {}
    // The input set by the caller has to stay in place while Step runs, so BeginFrame comes after
    // the step and not before it.
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    // Press and release each get a frame of their own, so a tap moves the world on by two steps
    // and fresh children have already flown a little when it returns.
    void Tap() {
        engine.input.Press({10, 10});
        Frame();
        engine.input.Release({10, 10});
        Frame();
    }
    // A level flight at `velocity` (gravity off), high above the arena, then a tap.
    template <class W>
    W* BurstAt(engine::Vec2 velocity) {
        // A gtest ASSERT cannot be used in a function that returns a value, so a wrong weapon type
        // is recorded with EXPECT and handed back as null; callers must check it before going on.
        auto* w = dynamic_cast<W*>(LaunchWeapon(*Player(0), 45.0f, 1.0f));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        Frame();
        w->rig2d->body()->SetGravityScale(0.0f);
        w->rig2d->body()->SetVelocity(velocity);
        // The move is made on the object, so SyncFromObject has to carry it over to the physics
        // body before the tap steps the world.
        w->transform().SetPosition(w->transform().position() + engine::Vec2{0.0f, 3.0f});
        w->rig2d->SyncFromObject();
        Tap();
        return w;
    }
    // Holds a child where it is, so only the test ends it.
    static void Hold(WeaponChildController* c) {
        // Both settings are needed: with the velocity zeroed but gravity left on, the child would
        // start to fall again in the next step.
        c->rig2d->body()->SetGravityScale(0.0f);
        c->rig2d->body()->SetVelocity({});
    }
    float Hp(int id) { return Player(id)->parameterPlayer.hp; }
    // Weapon ids are the hero index plus 99, so kWolf (8) reads record 107, the same key the tests
    // use for SpawnWeapon and dicPoolWeapon.
    const WeaponShopData* Record(int hero) {
        return DataManager::instance->dataShop->GetWeapon(99 + hero);
    }
};

class WolfTest : public SplitTest {
  protected:
    WolfTest() : SplitTest(kWolf) {}
};
class TfTest : public SplitTest {
  protected:
    TfTest() : SplitTest(kTf) {}
};
class CellTest : public SplitTest {
  protected:
    CellTest() : SplitTest(kCell) {}
};
class FlashTest : public SplitTest {
  protected:
    FlashTest() : SplitTest(kFlash) {}
};

TEST_F(WolfTest, ABurstSendsThreeClawsAlongTheFlightWithItsSpreadAndSpeed) {
    // Flight angle -30 degrees at 8 units per second.
    const engine::Vec2 v{8.0f * std::cos(-30.0f * 0.0174533f),
                         8.0f * std::sin(-30.0f * 0.0174533f)};
    // The velocity is about (6.93, -4.0). The claws must take both heading and speed from it: -30
    // + 15 = -15 degrees for the first, -30 for the second and -45 for the third.
    auto* wolf = BurstAt<WolfWeaponController>(v);
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(wolf->listChildFired.size(), 3u);
    EXPECT_TRUE(wolf->isStop);
    const float expected[] = {-15.0f, -30.0f, -45.0f};  // the template's spread is +15, 0, -15
    for (size_t i = 0; i < 3; ++i) {
        WeaponChildController* claw = wolf->listChildFired[i];
        EXPECT_EQ(claw->indexSave, int(IndexWeaponChild::WOLF));
        EXPECT_EQ(claw->weaponParent, wolf);
        // The factor 57.29578 turns the radians of atan2 back into degrees, undoing the 0.0174533
        // used to build the flight velocity.
        const engine::Vec2 cv = claw->rig2d->body()->Velocity();
        // One physics step of gravity may have passed since the launch.
        EXPECT_NEAR(std::atan2(cv.y, cv.x) * 57.29578f, expected[i], 1.5f) << i;
        EXPECT_NEAR(cv.Length(), 8.0f, 0.3f) << i;
    }
    Tap();
    EXPECT_EQ(wolf->listChildFired.size(), 3u) << "a second tap bursts nothing";
}

TEST_F(WolfTest, ClawsThatHitReportOneHitAndEveryClawStillHurts) {
    auto* wolf = BurstAt<WolfWeaponController>({6.0f, 0.0f});
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(wolf->listChildFired.size(), 3u);
    for (auto* c : wolf->listChildFired)
        Hold(c);
    const float before = Hp(1);
    const WeaponShopData* data = Record(kWolf);
    // Two claws hurt in turn, one on the head and one on the body. The hp loss must be the sum of
    // both, damage1 * rateDamgeHead + damage1, while only the first adds a report.
    Touch(wolf->listChildFired[0], Part(Player(1), TypeHit::HEAD));
    Touch(wolf->listChildFired[1], Part(Player(1), TypeHit::BODY));
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts.at(0), int(TypeHit::BODY)) << "the parent's part is reported";
    EXPECT_NEAR(before - Hp(1), data->damage1 * data->rateDamgeHead + data->damage1, 1e-3f);
    Touch(wolf->listChildFired[2], Ground(Player(1)));
    StepSeconds(1.2f);
    // The hit already counts as one end, so a miss sent after the last claw would make this 2.
    EXPECT_EQ(Ends(), 1) << "no miss after a hit";
    EXPECT_FALSE(wolf->gameObject()->activeSelf()) << "back in the pool after the last claw";
}

TEST_F(WolfTest, ClawsThatAllLandEndTheShotOnceASecondAfterTheLast) {
    auto* wolf = BurstAt<WolfWeaponController>({6.0f, 0.0f});
    ASSERT_NE(wolf, nullptr);
    for (auto* c : wolf->listChildFired)
        Hold(c);
    for (auto* c : wolf->listChildFired)
        Touch(c, Ground(Player(1)));
    // The two waits bracket the delay: no end at 0.8 s after the last landing, exactly one by 1.2
    // s.
    StepSeconds(0.8f);
    EXPECT_EQ(Ends(), 0);
    StepSeconds(0.4f);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0], 0);
    EXPECT_TRUE(hits.empty());
}

TEST_F(WolfTest, ALandedClawNeverBursts) {
    auto* wolf = dynamic_cast<WolfWeaponController*>(LaunchWeapon(*Player(0), 45.0f, 1.0f));
    ASSERT_NE(wolf, nullptr);
    Frame();
    Touch(wolf, Ground(Player(1)));
    Tap();
    // Calling ActiveWeapon directly goes past the tap input, so the landed parent itself has to
    // refuse the burst.
    wolf->ActiveWeapon();  // nor does a late window
    EXPECT_TRUE(wolf->listChildFired.empty());
    StepSeconds(1.2f);
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(WolfTest, ATemplateWithoutSpawnPointsStillEndsTheShot) {
    auto* wolf = dynamic_cast<WolfWeaponController*>(LaunchWeapon(*Player(0), 45.0f, 1.0f));
    ASSERT_NE(wolf, nullptr);
    // This must be a copy: a reference would be emptied by the clear below and leave nothing to
    // put back. With no points there are no claws whose ending could finish the shot, yet it must
    // still end.
    auto points = wolf->wolfWeaponPublic->listTransSpawnWeapon;
    wolf->wolfWeaponPublic->listTransSpawnWeapon.clear();
    Frame();
    Tap();
    StepSeconds(1.2f);
    wolf->wolfWeaponPublic->listTransSpawnWeapon = points;
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(WolfTest, AParentFromAPoolOfItsOwnBurstsFromItAndEverythingGoesBackThere) {
    // A pool other than the hub's (the weapons sandbox keeps one): the claws come from the
    // pool that made the parent, not from the hub's, and return there with the parent.
    ObjectPoolManager* hub = DataManager::instance->poolManger;
    auto* own =
        engine.scenes().active().CreateObject("own pool")->AddComponent<ObjectPoolManager>();
    // The new pool borrows the hub's data, which is set before Init; the templates are then
    // ensured in this pool before a weapon is spawned from it.
    own->dataResource = hub->dataResource;
    own->dataShop = hub->dataShop;
    own->Init();
    EnsureWeaponTemplates(*own);
    engine::Object* o = own->SpawnWeapon(99 + kWolf);
    ASSERT_NE(o, nullptr);
    auto* wolf = o->GetComponent<WolfWeaponController>();
    ASSERT_NE(wolf, nullptr);
    // The parent is set up and fired by hand so that it comes out of this pool: owner, position,
    // then Fire with force 1 at angle 0.
    wolf->playerController = Player(0);
    o->transform.SetPosition(Player(0)->ShotOrigin() + engine::Vec2{0.0f, 3.0f});
    wolf->Fire(1.0f, 0.0f, false);
    Frame();
    wolf->rig2d->body()->SetGravityScale(0.0f);
    Tap();
    ASSERT_EQ(wolf->listChildFired.size(), 3u) << "the burst found its claws";
    // The hub's claw count is taken while the burst is out and must be the same at the end; a claw
    // returned to the wrong pool would raise it.
    const int hubClaws = hub->dicPoolWeaponChild[int(IndexWeaponChild::WOLF)].LiveCount();
    for (auto* c : wolf->listChildFired) {
        Hold(c);
        Touch(c, Ground(Player(1)));
    }
    StepSeconds(3.5f);
    EXPECT_EQ(misses.size(), 1u);
    EXPECT_EQ(own->dicPoolWeapon[99 + kWolf].LiveCount(), 1);
    EXPECT_EQ(own->dicPoolWeaponChild[int(IndexWeaponChild::WOLF)].LiveCount(), 3);
    EXPECT_EQ(hub->dicPoolWeapon[99 + kWolf].LiveCount(), 0);
    EXPECT_EQ(hub->dicPoolWeaponChild[int(IndexWeaponChild::WOLF)].LiveCount(), hubClaws);
}

TEST_F(TfTest, OneCardHitsTheHeadAndTheLastLandsOneHitAndTheParentWaitsForItsCards) {
    auto* tf = BurstAt<TfWeaponController>({6.0f, 0.0f});
    ASSERT_NE(tf, nullptr);
    ASSERT_EQ(tf->listChildFired.size(), 5u);
    for (auto* c : tf->listChildFired)
        Hold(c);
    const WeaponShopData* data = Record(kTf);
    const float before = Hp(1);
    Touch(tf->listChildFired[2], Part(Player(1), TypeHit::HEAD));
    EXPECT_NEAR(before - Hp(1), data->damage1 * data->rateDamgeHead, 1e-3f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(parts[0], int(TypeHit::BODY));
    // Past its 2 s hide timer the parent is still out, hidden, waiting for its cards.
    StepSeconds(2.5f);
    EXPECT_TRUE(tf->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::instance->poolManger->dicPoolWeapon[99 + kTf].LiveCount(), 0);
    // Card 2 ended on its hit, so these three bring the count to four of five and the parent must
    // still be out.
    for (int i : {0, 1, 3})
        Touch(tf->listChildFired[size_t(i)], Ground(Player(1)));
    EXPECT_TRUE(tf->gameObject()->activeSelf());
    Touch(tf->listChildFired[4], Ground(Player(1)));
    // The fifth card ends the shot at once, with no miss.
    EXPECT_FALSE(tf->gameObject()->activeSelf());
    // LiveCount counts what rests in the pool: 0 while the parent was out, 1 now. No time is
    // stepped after the last Touch, so the return happens within that contact.
    EXPECT_EQ(DataManager::instance->poolManger->dicPoolWeapon[99 + kTf].LiveCount(), 1);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(TfTest, ACardAboveTheHeightLimitHasEndedAtOnce) {
    auto* tf = BurstAt<TfWeaponController>({6.0f, 0.0f});
    ASSERT_NE(tf, nullptr);
    ASSERT_EQ(tf->listChildFired.size(), 5u);
    for (auto* c : tf->listChildFired)
        Hold(c);
    auto* card = tf->listChildFired[0];
    card->transform().SetPosition({card->transform().position().x, 17.5f});
    // The card's height is changed on the object and synced to its body, so the next frame sees it
    // at 17.5 instead of its old place.
    card->rig2d->SyncFromObject();
    Frame();
    EXPECT_TRUE(card->isChildEnded);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(tf->countEndWeaponChild, 1);
}

TEST_F(TfTest, CardsThatNeverEndTimeOutAndTheReusedParentCountsOnlyItsOwnCards) {
    auto* tf = BurstAt<TfWeaponController>({6.0f, 0.0f});
    ASSERT_NE(tf, nullptr);
    ASSERT_EQ(tf->listChildFired.size(), 5u);
    for (auto* c : tf->listChildFired)
        Hold(c);
    // The list is copied because the parent is reused below and then lists the new cards;
    // firstCards[4] is the one left hanging.
    auto firstCards = tf->listChildFired;
    for (int i = 0; i < 4; ++i)
        Touch(firstCards[size_t(i)], Ground(Player(1)));
    StepSeconds(tf->timeChildrenMax + 0.5f);
    ASSERT_EQ(misses.size(), 1u) << "the hanging card does not hold the shot up";
    EXPECT_FALSE(tf->gameObject()->activeSelf());

    // The next TF shot takes the same parent from the pool.
    auto* again = BurstAt<TfWeaponController>({6.0f, 0.0f});
    // The same parent must come back, or the late card below would prove nothing about counts
    // carried between shots.
    ASSERT_EQ(again, tf);
    ASSERT_EQ(again->listChildFired.size(), 5u);
    for (auto* c : again->listChildFired)
        Hold(c);
    // A card of the first shot ending now is not one of this shot's.
    firstCards[4]->EndAsMiss();
    // Had the old card been counted, the new shot would end after four of its own five cards.
    EXPECT_EQ(again->countEndWeaponChild, 0);
    for (auto* c : again->listChildFired)
        Touch(c, Ground(Player(1)));
    EXPECT_EQ(misses.size(), 2u);
    EXPECT_EQ(Ends(), 2);
}

TEST_F(CellTest, ChildrenArePushedOutTowardsTheSpawnPointsAndHurtWithoutTheHeadFactor) {
    auto* cell = BurstAt<CellWeaponController>({6.0f, 0.0f});
    ASSERT_NE(cell, nullptr);
    const auto& points = cell->weaponPanPublic->listTransSpawnChild;
    ASSERT_GE(points.size(), 4u);
    ASSERT_EQ(cell->listChildFired.size(), points.size());
    Frame();
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 d = points[i]->transform.position() - cell->transform().position();
        const engine::Vec2 v = cell->listChildFired[i]->rig2d->body()->Velocity();
        EXPECT_GT(v.Length(), 5.0f) << i;
        // The quotient is the cosine of the angle between the direction to the spawn point and the
        // child's velocity; above 0.95 means within about 18 degrees. For d = (1, 0) and v = (6,
        // 1) it is 0.99 and passes.
        EXPECT_GT((d.x * v.x + d.y * v.y) / (d.Length() * v.Length()), 0.95f) << "outwards " << i;
    }
    for (auto* c : cell->listChildFired)
        Hold(c);
    const float before = Hp(1);
    Touch(cell->listChildFired[0], Part(Player(1), TypeHit::HEAD));
    EXPECT_NEAR(before - Hp(1), Record(kCell)->damage1, 1e-3f);
    // Child 0 already ended on its hit, so the loop starts at 1. The parent is checked before each
    // contact, which catches a shot that ends one child too early.
    for (size_t i = 1; i < cell->listChildFired.size(); ++i) {
        EXPECT_TRUE(cell->gameObject()->activeSelf());
        Touch(cell->listChildFired[i], Ground(Player(1)));
    }
    EXPECT_FALSE(cell->gameObject()->activeSelf()) << "the last child ends the shot at once";
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(CellTest, ADirectHitOnTheHeadCostsDamage1AndReportsTheBody) {
    auto* cell = dynamic_cast<CellWeaponController*>(LaunchWeapon(*Player(0), 45.0f, 1.0f));
    ASSERT_NE(cell, nullptr);
    Frame();
    const float before = Hp(1);
    // The parent itself strikes before any tap, so the burst is tried only afterwards and must
    // find the weapon spent.
    Touch(cell, Part(Player(1), TypeHit::HEAD));
    EXPECT_NEAR(before - Hp(1), Record(kCell)->damage1, 1e-3f);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], int(TypeHit::BODY));
    Tap();
    EXPECT_TRUE(cell->listChildFired.empty()) << "a Cell that has struck never bursts";
    StepSeconds(3.0f);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(FlashTest, BoltsLeaveAtTheirFixedAnglesAndSpeed) {
    auto* flash = BurstAt<FlashWeaponController>({3.0f, 1.0f});
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->listChildFired.size(), 3u);
    // The parent flies at about 18 degrees and 3.2 units per second, yet the bolts leave at -90
    // and 25 degrees to either side of it at speed 30: nothing is taken from the flight, unlike
    // the wolf's claws.
    const float expected[] = {-115.0f, -90.0f, -65.0f};
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vec2 v = flash->listChildFired[i]->rig2d->body()->Velocity();
        EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, expected[i], 1.0f) << i;
        EXPECT_NEAR(v.Length(), 30.0f, 0.5f) << i;
    }
    StepSeconds(6.0f);
    EXPECT_EQ(Ends(), 1) << "the bolts strike the ground and the shot ends once";
}

}  // namespace
}  // namespace parabola::testing
