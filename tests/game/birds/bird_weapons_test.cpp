// Birds-mode weapons in the real hunt: a plain projectile takes the first bird it meets and
// vanishes; a platform only ends it.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "game/birds/bird_unit.h"
#include "game/duel/player_controller.h"
#include "game/weapons/bird_weapons.h"
#include "game/weapons/weapon_launch.h"
#include "tests/game/birds/birds_fixture.h"

namespace parabola::testing {
namespace {

// Puts a motionless bird into the hunt without waiting for a wave. The speeds are cleared after
// Init and OnRespawn so that neither can overwrite the zeros, and the bird is added to the living
// list by hand because it did not come from the spawner's own schedule.
BirdUnit* StillBirdAt(BirdsSpawnManager& spawner, int id, engine::Vec2 at) {
    engine::Object* o = DataManager::instance->poolManger->SpawnBird(id);
    auto* bird = o->GetComponent<BirdUnit>();
    bird->Init(&spawner, at);
    bird->OnRespawn(true, 1000.0f);
    bird->speedFly = 0.0f;  // hangs where it is put
    bird->speedFlyUp = 0.0f;
    spawner.listBirdLiving.push_back(bird);
    return bird;
}

// The type check is stored as a function pointer, because a table of values cannot carry a
// different controller type in each row.
struct HeroCase {
    int hero;
    const char* name;
    bool (*isBirdsController)(WeaponController*);
};

// Each instantiation has the same plain signature, so it fits the pointer in HeroCase. The cast
// yields null for a controller of another type, which makes the check false.
template <class T>
bool Is(WeaponController* w) {
    return dynamic_cast<T*>(w) != nullptr;
}

class PlainBirdWeaponTest : public BirdsTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(PlainBirdWeaponTest, ShotTakesTheFirstBirdOnItsLineAndVanishes) {
    StartHunt(GetParam().hero);
    PlayerController* hero = Match()->listPlayer.at(0);
    const engine::Vec2 from = hero->ShotOrigin();
    // Two birds one behind the other along a fast, nearly flat shot to the right.
    BirdUnit* near = StillBirdAt(*Spawner(), 0, from + engine::Vec2{2.5f, 0.1f});
    BirdUnit* far = StillBirdAt(*Spawner(), 1, from + engine::Vec2{4.0f, 0.1f});
    // The counter is compared as a difference, so the test does not rely on it starting at zero.
    const int kills = DataManager::instance->BirdOrAppleInMatch;
    WeaponController* shot = LaunchWeapon(*hero, 3.0f, 40.0f);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(GetParam().isBirdsController(shot));
    // Stops on the frame the near bird dies, so the check on the shot below proves it vanished by
    // that same frame. The limit of 60 frames keeps a miss from looping forever.
    for (int i = 0; i < 60 && !near->isDie; ++i)
        Step();
    EXPECT_TRUE(near->isDie);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    // The extra half second gives a shot that wrongly flew on time to cover the 1.5 units to the
    // far bird. Without it the next check could pass too early.
    StepSeconds(0.5f);
    EXPECT_FALSE(far->isDie);
    EXPECT_EQ(DataManager::instance->BirdOrAppleInMatch - kills, 1);
}

// The last argument turns the hero's name into the test's name. GoogleTest accepts only unique
// names without spaces, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    DirectHitHeroes, PlainBirdWeaponTest,
    ::testing::Values(HeroCase{1, "Archer", Is<ArcherWeaponBridController>},
                      HeroCase{2, "Captain", Is<CaptainWeaponBridController>},
                      HeroCase{4, "Pantheon", Is<PantheonWeaponBirdController>},
                      HeroCase{12, "BlackPanther", Is<BlackPantherWeaponBirdController>},
                      HeroCase{13, "Deadpool", Is<DeadpoolWeaponBirdController>},
                      HeroCase{14, "Groot", Is<GrootWeaponBirdController>},
                      HeroCase{19, "Vegeta", Is<VegetaWeaponBirdController>},
                      HeroCase{20, "Aquaman", Is<AquamanWeaponBirdController>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parabola::testing
