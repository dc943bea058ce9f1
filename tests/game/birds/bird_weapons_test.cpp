// Every hero's weapon in the real hunt, by pattern: one bird per shot (vanishing at once, or
// resting and hiding later), explosive areas that take every bird inside them in one step,
// the bombs' detonation, Thor's field, the heroes whose tap does nothing in the hunt, and the
// split heroes whose children each take a bird and count towards their parent. No birds-mode
// weapon reports a hit or a miss on the in-match bus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "game/ai/autopilot.h"
#include "game/birds/bird_unit.h"
#include "game/duel/player_controller.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/game_modes.h"
#include "game/weapons/bird_weapons.h"
#include "game/weapons/projectile_looks.h"
#include "game/weapons/weapon_public.h"
#include "tests/game/birds/birds_fixture.h"
#include "tests/support/log_capture.h"

namespace parabola::testing {
namespace {

// Each instantiation has the same plain signature, so it fits the pointer in HeroCase. The cast
// yields null for a controller of another type, which makes the check false.
template <class T>
bool Is(WeaponController* w) {
    return dynamic_cast<T*>(w) != nullptr;
}

class BirdWeaponTest : public BirdsTest {
  protected:
    // The hunt for `hero`, with the spawner's own waves held back so that only the test's
    // birds fly.
    void Hunt(int hero) {
        StartHunt(hero);
        Spawner()->amountBirdRemain = 0;
        Spawner()->counterTimeEachWave = 1e6f;
        Bus().SendHitPlatform.Add(this, 1, [this](int) { ++reports; });
        Bus().SendHitPlayer.Add(this, 2, [this](int, WeaponController*, int) { ++reports; });
        kills0 = DataManager::instance->BirdOrAppleInMatch;
    }
    PlayerController* Hero() { return Match()->listPlayer.at(0); }
    // The hero's shot as the hunt fires it (the shot state, which leaves the hero out of
    // aiming for a while, so a tap in that time is no new drag); the weapon it launched.
    WeaponController* Shoot(float angleDeg, float force) {
        PlayerParameter& p = Hero()->parameterPlayer;
        p.engleShot = angleDeg;
        p.magnitudeForce = force;
        StatePlayerController* machine = Hero()->stateController;
        machine->TransitionToState(machine->shotState);
        for (const auto& o : scene().objects())
            if (auto* w = o->GetComponent<WeaponController>();
                w && w->isFire && w->frameFired == engine.time.frameCount)
                return w;
        return nullptr;
    }
    int Kills() const { return DataManager::instance->BirdOrAppleInMatch - kills0; }

    // A bird hanging still at `at`.
    BirdUnit* BirdAt(engine::Vec2 at, int kind = 0) {
        engine::Object* o = DataManager::instance->poolManger->SpawnBird(kind);
        auto* bird = o->GetComponent<BirdUnit>();
        bird->Init(Spawner(), at);
        bird->OnRespawn(true, 1000.0f);
        bird->speedFly = 0.0f;
        bird->speedFlyUp = 0.0f;
        Spawner()->listBirdLiving.push_back(bird);
        return bird;
    }
    // Holds a launched weapon still in the air at `at`, or gliding from it at `velocity`.
    static void Hold(WeaponController* w, engine::Vec2 at, engine::Vec2 velocity = {}) {
        engine::Body* b = w->rig2d->body();
        b->SetGravityScale(0.0f);
        b->SetVelocity(velocity);
        b->SetPosition(at);
        w->transform().SetPosition(at);
    }
    // The sky above and ahead of the hero, clear of the map.
    engine::Vec2 Sky() { return Hero()->ShotOrigin() + engine::Vec2{3.0f, 4.0f}; }

    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            Frame();
    }
    void Tap() {
        engine.input.Press({10, 10});
        Frame();
        engine.input.Release({10, 10});
        Frame();
    }
    static bool Shown(const WeaponController* w) {
        return const_cast<WeaponController*>(w)->gameObject()->activeSelf();
    }

    int reports = 0;
    int kills0 = 0;
};

// Heroes whose shot takes one bird: it vanishes there at once, or rests there and hides
// `hideAfter` seconds later.
struct OneBirdCase {
    int hero;
    const char* name;
    bool (*isBirdsController)(WeaponController*);
    float hideAfter;  // 0: gone at once
};

class OneBirdPerShotTest : public BirdWeaponTest,
                           public ::testing::WithParamInterface<OneBirdCase> {};

TEST_P(OneBirdPerShotTest, TheShotTakesTheFirstBirdOnItsLineOnly) {
    const OneBirdCase& c = GetParam();
    Hunt(c.hero);
    const engine::Vec2 from = Hero()->ShotOrigin();
    // Two birds one behind the other along a fast, nearly flat shot to the right.
    BirdUnit* near = BirdAt(from + engine::Vec2{2.5f, 0.1f});
    BirdUnit* far = BirdAt(from + engine::Vec2{4.0f, 0.1f});
    WeaponController* shot = Shoot(3.0f, 40.0f);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(c.isBirdsController(shot));
    for (int i = 0; i < 60 && !near->isDie; ++i)
        Frame();
    ASSERT_TRUE(near->isDie);
    if (c.hideAfter == 0.0f) {
        EXPECT_FALSE(Shown(shot));
    } else {
        EXPECT_TRUE(Shown(shot));
        EXPECT_TRUE(shot->isStop);
        Frames(c.hideAfter - 0.1f);
        EXPECT_TRUE(Shown(shot));
        Frames(0.2f);
        EXPECT_FALSE(Shown(shot));
    }
    Frames(0.5f);
    EXPECT_FALSE(far->isDie);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(reports, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, OneBirdPerShotTest,
    ::testing::Values(OneBirdCase{1, "Archer", Is<ArcherWeaponBridController>, 0.0f},
                      OneBirdCase{2, "Captain", Is<CaptainWeaponBridController>, 0.0f},
                      OneBirdCase{4, "Pantheon", Is<PantheonWeaponBirdController>, 0.0f},
                      OneBirdCase{8, "WolfBeforeTheBurst", Is<WolfWeaponBirdController>, 0.0f},
                      OneBirdCase{9, "TfBeforeTheBurst", Is<TfWeaponBirdController>, 2.0f},
                      OneBirdCase{10, "ThorWithoutItsField", Is<ThorWeaponBirdController>, 0.0f},
                      OneBirdCase{12, "BlackPanther", Is<BlackPantherWeaponBirdController>, 0.0f},
                      OneBirdCase{13, "Deadpool", Is<DeadpoolWeaponBirdController>, 0.0f},
                      OneBirdCase{14, "Groot", Is<GrootWeaponBirdController>, 0.0f},
                      OneBirdCase{15, "Cell", Is<CellWeaponBirdController>, 2.0f},
                      OneBirdCase{16, "Songoku", Is<SongokuWeaponBirdController>, 0.4f},
                      OneBirdCase{17, "Frieza", Is<FriezaWeaponBirdController>, 0.4f},
                      OneBirdCase{19, "Vegeta", Is<VegetaWeaponBirdController>, 0.0f},
                      OneBirdCase{20, "Aquaman", Is<AquamanWeaponBirdController>, 0.0f},
                      OneBirdCase{21, "Flash", Is<FlashWeaponBirdController>, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Every hero's shot into the ground: it rests where it lands and goes back to its pool after
// its hide time, with nobody to hand the camera to and nothing reported.
struct LandingCase {
    int hero;
    float hideAfter;
};

class LandingShotTest : public BirdWeaponTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingShotTest, ALandedShotRestsThenGoesBackToItsPoolQuietly) {
    Hunt(GetParam().hero);
    engine::LogCapture log;
    WeaponController* shot = Shoot(-80.0f, 0.3f);
    ASSERT_NE(shot, nullptr);
    for (int i = 0; i < 120 && !shot->isStop; ++i)
        Frame();
    ASSERT_TRUE(shot->isStop);
    Frames(GetParam().hideAfter - 0.1f);
    EXPECT_TRUE(Shown(shot));
    Frames(0.2f);
    EXPECT_FALSE(Shown(shot));
    EXPECT_TRUE(shot->isPooled);
    EXPECT_EQ(reports, 0);
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    EveryHero, LandingShotTest,
    ::testing::Values(LandingCase{1, 2.0f}, LandingCase{2, 2.0f}, LandingCase{3, 2.0f},
                      LandingCase{4, 2.0f}, LandingCase{5, 2.0f}, LandingCase{6, 2.0f},
                      LandingCase{7, 2.0f}, LandingCase{8, 2.0f}, LandingCase{9, 2.0f},
                      LandingCase{10, 2.0f}, LandingCase{11, 2.0f}, LandingCase{12, 2.0f},
                      LandingCase{13, 2.0f}, LandingCase{14, 2.0f}, LandingCase{15, 2.0f},
                      LandingCase{16, 0.4f}, LandingCase{17, 0.4f}, LandingCase{18, 2.0f},
                      LandingCase{19, 2.0f}, LandingCase{20, 2.0f}, LandingCase{21, 2.0f}),
    [](const auto& info) { return "Hero" + std::to_string(info.param.hero); });

// A weapon whose record is the plain one flies under WeaponBirdController in the hunt.
TEST_F(BirdWeaponTest, ThePlainRecordsWeaponLandsAndHidesWithoutAnOpponent) {
    Hunt(1);
    engine::Object* o = scene().CreateObject("plain weapon");
    auto* body = o->AddComponent<engine::Rigidbody2D>(engine::BodyDef{});
    engine::ColliderDef solid;
    solid.shape = engine::ShapeType::Circle;
    solid.radius = 0.2f;
    solid.enabled = false;
    body->AddCollider(solid);
    scene().CreateObject("texture", o);
    auto* record = o->AddComponent<WeaponPublic>();
    WeaponShopData data;
    data.rateConvertForce = 10.0f;
    record->Init(data, 0, 100);
    ASSERT_TRUE(Is<WeaponBirdController>(record->weaponController));
    WeaponController* shot = record->weaponController;
    shot->playerController = Hero();
    o->transform.SetPosition(Hero()->ShotOrigin());
    shot->Fire(0.3f, -80.0f, false);
    for (int i = 0; i < 120 && !shot->isStop; ++i)
        Frame();
    ASSERT_TRUE(shot->isStop);
    Frames(2.1f);
    EXPECT_FALSE(Shown(shot));
    EXPECT_EQ(reports, 0);
}

// The explosive heroes: the first bird opens the area for one step; every bird inside it then
// is told, a bird outside it is not, and nothing that comes into it later.
struct AreaCase {
    int hero;
    const char* name;
};

class ExplosiveAreaTest : public BirdWeaponTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ExplosiveAreaTest, TheFirstBirdOpensTheAreaForOneStepOverTheFlock) {
    const int hero = GetParam().hero;
    Hunt(hero);
    const float radius = ProjectileLooks::Get().EffectRadius(WeaponEffect::Blast, hero - 1);
    WeaponController* shot = Shoot(40.0f, 1.0f);
    ASSERT_NE(shot, nullptr);
    Frame();
    const engine::Vec2 at = Sky();
    Hold(shot, at);
    // One on the weapon, one inside the area clear of the weapon's body, one outside.
    BirdUnit* met = BirdAt(at);
    BirdUnit* inside = BirdAt(at + engine::Vec2{0.0f, 1.0f});
    BirdUnit* outside = BirdAt(at + engine::Vec2{0.0f, radius + 0.8f});
    Frames(0.1f);
    EXPECT_TRUE(met->isDie);
    EXPECT_TRUE(inside->isDie);
    EXPECT_FALSE(outside->isDie);
    EXPECT_TRUE(shot->isStop);
    EXPECT_TRUE(Shown(shot));
    // The area has closed: a bird flying in now is not told.
    outside->Init(Spawner(), at + engine::Vec2{0.0f, 1.0f});
    Frames(0.2f);
    EXPECT_FALSE(outside->isDie);
    EXPECT_EQ(Kills(), 2);
    Frames(1.8f);
    EXPECT_FALSE(Shown(shot));
    EXPECT_EQ(reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, ExplosiveAreaTest,
                         ::testing::Values(AreaCase{3, "BatMan"}, AreaCase{5, "HarlyQueen"},
                                           AreaCase{6, "Joker"}, AreaCase{7, "IronMan"},
                                           AreaCase{11, "Venom"}, AreaCase{18, "Beerus"}),
                         [](const auto& info) { return std::string(info.param.name); });

class DetonationTest : public BirdWeaponTest, public ::testing::WithParamInterface<AreaCase> {};

// A tap inside a flock tells every bird in the big area; a bomb that lands tells none.
TEST_P(DetonationTest, ATapInsideAFlockTellsEveryBirdInTheArea) {
    const int hero = GetParam().hero;
    Hunt(hero);
    const float radius = ProjectileLooks::Get().EffectRadius(WeaponEffect::Blast, hero - 1);
    WeaponController* shot = Shoot(40.0f, 1.0f);
    ASSERT_NE(shot, nullptr);
    Frame();
    const engine::Vec2 at = Sky();
    Hold(shot, at);
    BirdUnit* flock[] = {BirdAt(at + engine::Vec2{1.2f, 0.3f}),
                         BirdAt(at + engine::Vec2{-1.2f, 0.0f}),
                         BirdAt(at + engine::Vec2{0.0f, -1.1f})};
    BirdUnit* beyond = BirdAt(at + engine::Vec2{radius + 0.8f, 0.0f});
    Frames(0.1f);
    for (BirdUnit* b : flock)
        ASSERT_FALSE(b->isDie);
    Tap();
    Frames(0.1f);
    for (BirdUnit* b : flock)
        EXPECT_TRUE(b->isDie);
    EXPECT_FALSE(beyond->isDie);
    EXPECT_EQ(Kills(), 3);
    Frames(2.0f);
    EXPECT_FALSE(Shown(shot));
    EXPECT_EQ(reports, 0);
}

TEST_P(DetonationTest, ABombThatLandsTellsNoBirdAroundIt) {
    Hunt(GetParam().hero);
    WeaponController* shot = Shoot(-80.0f, 0.3f);
    ASSERT_NE(shot, nullptr);
    for (int i = 0; i < 120 && !shot->isStop; ++i)
        Frame();
    ASSERT_TRUE(shot->isStop);
    const engine::Vec2 at = shot->transform().position();
    BirdUnit* above = BirdAt(at + engine::Vec2{0.0f, 1.0f});
    Frames(0.5f);
    EXPECT_FALSE(above->isDie);
    EXPECT_EQ(Kills(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bombs, DetonationTest,
                         ::testing::Values(AreaCase{6, "Joker"}, AreaCase{18, "Beerus"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Thor's field keeps telling the birds that fly into it for 0.5 s, then the hammer vanishes.
TEST_F(BirdWeaponTest, ThorsFieldTakesEveryBirdFlyingIntoItForHalfASecond) {
    Hunt(10);
    auto* hammer = dynamic_cast<ThorWeaponBirdController*>(Shoot(40.0f, 1.0f));
    ASSERT_NE(hammer, nullptr);
    Frame();
    const engine::Vec2 at = Sky();
    Hold(hammer, at);
    Tap();
    ASSERT_TRUE(hammer->isDoingActiveSkill);
    BirdUnit* first = BirdAt(at + engine::Vec2{1.0f, 0.0f});
    Frames(0.15f);
    EXPECT_TRUE(first->isDie);
    EXPECT_TRUE(Shown(hammer));
    BirdUnit* second = BirdAt(at + engine::Vec2{-1.0f, 0.5f});
    Frames(0.15f);
    EXPECT_TRUE(second->isDie);
    Frames(0.25f);
    EXPECT_FALSE(Shown(hammer));
    EXPECT_FALSE(hammer->isDoingActiveSkill);
    BirdUnit* late = BirdAt(at);
    Frames(0.2f);
    EXPECT_FALSE(late->isDie);
    EXPECT_EQ(Kills(), 2);
    EXPECT_EQ(reports, 0);
}

// A tap in flight: the heroes without a skill in the hunt fly on as they were; those with one
// still use it.
struct TapCase {
    int hero;
    const char* name;
    bool answersTap;
};

class TapInFlightTest : public BirdWeaponTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapInFlightTest, OnlyHeroesWithASkillInTheHuntAnswerATap) {
    Hunt(GetParam().hero);
    WeaponController* shot = Shoot(30.0f, 2.5f);
    ASSERT_NE(shot, nullptr);
    Frames(0.1f);
    const engine::Vec2 before = shot->rig2d->body()->Velocity();
    Tap();
    Frame();  // a push takes in the next step
    const engine::Vec2 after = shot->rig2d->body()->Velocity();
    // Untouched, a flight keeps its horizontal speed.
    const bool changed = shot->isStop || std::fabs(after.x - before.x) > 0.5f;
    EXPECT_EQ(changed, GetParam().answersTap) << before.x << " -> " << after.x;
}

INSTANTIATE_TEST_SUITE_P(Heroes, TapInFlightTest,
                         ::testing::Values(TapCase{15, "Cell", false},
                                           TapCase{16, "Songoku", false},
                                           TapCase{17, "Frieza", false},
                                           TapCase{20, "Aquaman", false},
                                           TapCase{21, "Flash", false}, TapCase{2, "Captain", true},
                                           TapCase{7, "IronMan", true}, TapCase{8, "Wolf", true},
                                           TapCase{9, "Tf", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The split heroes' children: a child that meets a bird vanishes and still counts; once the
// last has ended the parent goes back to its pool, with nothing reported.
struct BurstCase {
    int hero;
    const char* name;
    int children;
    float parentHidesAfter;  // after the last child's end
};

class BurstChildrenTest : public BirdWeaponTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstChildrenTest, AChildThatMeetsABirdVanishesAndCountsTowardsItsParent) {
    const BurstCase& c = GetParam();
    Hunt(c.hero);
    auto* parent = dynamic_cast<SplitWeaponController*>(Shoot(35.0f, 2.5f));
    ASSERT_NE(parent, nullptr);
    Frames(0.3f);
    Tap();
    ASSERT_EQ(parent->countChildFired, c.children);
    WeaponChildController* child = parent->listChildFired[1];
    // A bird just ahead of the child, where it will be after the next step.
    const engine::Vec2 v = child->rig2d->body()->Velocity();
    BirdUnit* bird = BirdAt(child->transform().position() + v * (1.0f / 60.0f));
    Frame();
    Frame();
    EXPECT_TRUE(bird->isDie);
    EXPECT_FALSE(Shown(child));
    EXPECT_GE(parent->countEndWeaponChild, 1);
    float t = 0.0f;
    while (parent->isWaitingChildren && t < 10.0f) {
        Frame();
        t += 1.0f / 60.0f;
    }
    ASSERT_FALSE(parent->isWaitingChildren);
    EXPECT_EQ(parent->countEndWeaponChild, c.children);
    if (c.parentHidesAfter > 0.0f) {
        Frames(c.parentHidesAfter - 0.1f);
        EXPECT_FALSE(parent->isPooled);
        Frames(0.2f);
    }
    EXPECT_TRUE(parent->isPooled);
    EXPECT_FALSE(Shown(parent));
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, BurstChildrenTest,
                         ::testing::Values(BurstCase{8, "WolfsThreeClaws", 3, 0.0f},
                                           BurstCase{9, "TfsFiveCards", 5, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hero aims again while its last shot still flies. A press while that shot's skill waits
// for its tap is the tap: the skill starts on the release and no new shot leaves; once the skill
// is spent a pull fires again. A hero without a skill in the hunt pulls while its shot flies.
struct AimAgainCase {
    int hero;
    const char* name;
    bool skill;
};

class AimWhileInFlightTest : public BirdWeaponTest,
                             public ::testing::WithParamInterface<AimAgainCase> {
  protected:
    // A press, a drag down and to the left, and the release, in screen pixels.
    void Pull() {
        engine.input.Press({640, 300});
        Frame();
        engine.input.Move({560, 380});
        Frame();
        Frame();
        engine.input.Release({560, 380});
        Frame();
        Frame();
    }
};

TEST_P(AimWhileInFlightTest, APressWhileTheSkillWaitsIsItsTapAndNoNewShot) {
    const AimAgainCase& c = GetParam();
    Hunt(c.hero);
    WeaponController* shot = Shoot(40.0f, 1.0f);
    ASSERT_NE(shot, nullptr);
    Frame();
    Hold(shot, Sky());
    StatePlayerController* machine = Hero()->stateController;
    auto* aiming = dynamic_cast<PrepareShotPlayerState*>(machine->prepareShotState);
    ASSERT_NE(aiming, nullptr);
    SecondsUntil([&] { return machine->currentState == aiming && aiming->isAniDrapWeaponDone; },
                 3.0f);
    ASSERT_TRUE(aiming->isAniDrapWeaponDone) << "back to aiming with the shot in the air";
    const int shots = Hero()->parameterPlayer.numberShot;
    auto* skilled = dynamic_cast<SkillWeaponController*>(shot);
    ASSERT_NE(skilled, nullptr);
    EXPECT_EQ(skilled->AwaitsSkillTap(), c.skill);
    Pull();
    if (c.skill) {
        EXPECT_FALSE(skilled->isCheckActive) << "the release started the skill";
        EXPECT_EQ(Hero()->parameterPlayer.numberShot, shots) << "and fired nothing";
        EXPECT_EQ(machine->currentState, aiming);
        EXPECT_FALSE(aiming->isDoingDrag);
        Pull();
    }
    EXPECT_EQ(Hero()->parameterPlayer.numberShot, shots + 1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, AimWhileInFlightTest,
                         ::testing::Values(AimAgainCase{6, "JokersDetonation", true},
                                           AimAgainCase{7, "IronMansBoost", true},
                                           AimAgainCase{8, "WolfsBurst", true},
                                           AimAgainCase{20, "AquamanWithoutSkill", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The autopilot's shot starts its skill by the duel computer's on-target rule, with the bird in
// the opponent's place, when the skill goes towards that bird: the areas every way, the claws
// and the boost along the flight, the dash ahead at the bird's height, the cards onto a bird
// below, the dive onto a bird it will meet. Captain's skill stays the player's alone, as in a
// duel.
struct AutopilotSkillCase {
    int hero;
    const char* name;
    engine::Vec2 bird;   // from the weapon
    engine::Vec2 glide;  // the weapon's flight
    bool startsSkill;
    // What shows that the skill ran, where a bird the weapon meets would disarm it as well.
    bool (*ran)(SkillWeaponController*) = [](SkillWeaponController* w) {
        return !w->isCheckActive;
    };
};

bool FieldOn(SkillWeaponController* w) {
    return static_cast<ThorWeaponBirdController*>(w)->isDoingActiveSkill;
}
bool Boosted(SkillWeaponController* w) {
    return static_cast<IronManWeaponBridController*>(w)->isDoingActive;
}

class AutopilotSkillTest : public BirdWeaponTest,
                           public ::testing::WithParamInterface<AutopilotSkillCase> {
  protected:
    AutopilotSkillTest() { SetAutopilot(true); }
    ~AutopilotSkillTest() override { SetAutopilot(false); }
};

TEST_P(AutopilotSkillTest, TheSkillStartsNearABirdItGoesTowards) {
    const AutopilotSkillCase& c = GetParam();
    Hunt(c.hero);
    auto* shot = dynamic_cast<SkillWeaponController*>(Shoot(40.0f, 1.0f));
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(shot->isAI) << "the autopilot's shot plays its skill by itself";
    Frame();
    const engine::Vec2 at = Sky();
    Hold(shot, at, c.glide);
    Frames(0.1f);
    ASSERT_TRUE(shot->isCheckActive) << "no bird near: the skill waits";
    BirdAt(shot->transform().position() + c.bird);
    Frames(0.05f);
    EXPECT_EQ(c.ran(shot), c.startsSkill);
    if (!c.startsSkill) {
        EXPECT_FALSE(shot->isStop);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, AutopilotSkillTest,
    ::testing::Values(
        AutopilotSkillCase{6, "JokerDetonatesBesideABird", {0.8f, 0.5f}, {}, true},
        AutopilotSkillCase{10, "ThorOpensItsFieldUnderABird", {0.0f, 1.25f}, {}, true, FieldOn},
        AutopilotSkillCase{8, "WolfBurstsAtABirdAhead", {0.9f, 0.2f}, {3, 0}, true},
        AutopilotSkillCase{8, "WolfKeepsItsClawsForABirdBehind", {-0.9f, 0.0f}, {3, 0}, false},
        AutopilotSkillCase{9, "TfBurstsAboveABird", {0.5f, -2.0f}, {3, 0}, true},
        AutopilotSkillCase{9, "TfKeepsItsCardsUnderABird", {0.5f, 2.0f}, {3, 0}, false},
        AutopilotSkillCase{12, "BlackPantherDashesAtABirdAhead", {2.5f, 0.0f}, {3, 0}, true},
        AutopilotSkillCase{11, "VenomDivesOntoABirdBelow", {0.1f, -2.0f}, {3, 0}, true},
        AutopilotSkillCase{11, "VenomDoesNotDiveBesideABird", {1.5f, -2.0f}, {3, 0}, false},
        AutopilotSkillCase{
            7, "IronManBoostsAtABirdOnItsHeading", {0.95f, 0.95f}, {3, 3}, true, Boosted},
        AutopilotSkillCase{2, "CaptainNeverTurnsByItself", {0.8f, 0.0f}, {3, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parabola::testing
