// One duelist: animation playback, the read-out, the launch window of its colliders, its
// sounds, and the colliders riding on its bones.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/data_player_public.h"
#include "game/duel/hero_sounds.h"
#include "game/duel/map_controller.h"
#include "game/foundation/string_helper.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

// Exercises one duelist inside a running match, since its skeleton, colliders and read-out exist
// only once a duel has started. The constructor starts the duel, so each test begins with hero 3
// as Player(0), facing right, and hero 16 as Player(1), facing left. Tests call the duelist's
// methods directly and then look at the animation tracks, the colliders or the recorded sounds;
// where an effect is delayed, they step time to just before and just after it is due.
class DuelistTest : public DuelTest {
  protected:
    DuelistTest() {
        records.SetInt(match_keys::kNumberWin, 9);
        StartDuel(TYPE_MODE::FRIENDS, 3, 16);
    }
    engine::AnimationState& Tracks(PlayerController* p) {
        return p->skeletonAnimation->animation.state();
    }
};

TEST_F(DuelistTest, LoopingClipAlreadyPlayingIsNotRestartedOnAnyTrack) {
    PlayerController* p = Player(0);
    p->PlayAnim("idle", true, 0);
    engine::TrackEntryPtr first = Tracks(p).GetCurrent(0);
    p->PlayAnim("idle", true, 0);
    EXPECT_EQ(Tracks(p).GetCurrent(0), first);
    // The check for a running loop goes by clip name and ignores the track: track 2 stays empty,
    // although indexLayerAniCurrent still moves to 2.
    p->PlayAnim("idle", true, 2);
    EXPECT_EQ(Tracks(p).GetCurrent(2), nullptr) << "another track is not started either";
    EXPECT_EQ(p->indexLayerAniCurrent, 2);
    EXPECT_EQ(p->nameAniCurrent, "idle");
}

TEST_F(DuelistTest, OneShotClipReplaysAtOnce) {
    PlayerController* p = Player(0);
    p->PlayAnim("attack-3", false, 3);
    engine::TrackEntryPtr first = Tracks(p).GetCurrent(3);
    ASSERT_NE(first, nullptr);
    // A one-shot clip leaves the current loop name empty, so a repeated request is not mistaken
    // for a loop already playing.
    EXPECT_EQ(p->nameAniCurrent, "");
    p->PlayAnim("attack-3", false, 3);
    EXPECT_NE(Tracks(p).GetCurrent(3), first);
}

TEST_F(DuelistTest, UnknownClipIsLoggedAndLeavesTheTrack) {
    PlayerController* p = Player(0);
    // The sink writes into this local vector, so the previous sink is put back before the checks
    // and before the vector goes away.
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    p->PlayAnim("no such clip", true, 1);
    engine::Log::SetSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{"No Name"});
    EXPECT_EQ(Tracks(p).GetCurrent(1), nullptr);
}

TEST_F(DuelistTest, QueuedPairPlaysTheFirstThenTheSecond) {
    PlayerController* p = Player(0);
    p->ResetAni();
    p->PlayQueueTowAni("idle-menu", false, 0, "idle", true, 0, 0.0f);
    EXPECT_EQ(Tracks(p).GetCurrent(0)->name, "idle-menu");
    // Read while the first clip is still current, because the call reports on whichever clip is
    // playing.
    const float length = p->GetTimeAniCurrent();
    ASSERT_GT(length, 0.0f);
    StepSeconds(length + 0.05f);
    EXPECT_EQ(Tracks(p).GetCurrent(0)->name, "idle");
    EXPECT_EQ(p->nameAniCurrent, "") << "the queue does not name a current loop";
}

TEST_F(DuelistTest, ReadOutShowsTruncatedAngleAndForcePercent) {
    DataPlayerPublic* d = Player(0)->dataPlayerStatic;
    struct Case {
        float angle, force;
        const char* angleText;
        const char* forceText;
    };
    // Full force is 2.5, so 1.25 gives 50% and 0.4 gives 16%, while 3.7 is capped at 100%. The
    // angle is cut toward zero: -37.9 reads -37, where rounding down would give -38.
    const Case cases[] = {
        {10.0f, 2.5f, "10", "100%"}, {10.0f, 3.7f, "10", "100%"},  {10.0f, 1.25f, "10", "50%"},
        {10.0f, 0.4f, "10", "16%"},  {-37.9f, 1.0f, "-37", "40%"},
    };
    for (const Case& c : cases) {
        d->SetInfoShot(c.angle, c.force);
        EXPECT_EQ(ReadOutText(d->txtAngle), c.angleText);
        EXPECT_EQ(ReadOutText(d->txtForce), c.forceText);
    }
    // The last case: -37 degrees moves the read-out by the sine of -37 (facing right, s = 1).
    const float s37 = std::sin(37.0f * std::numbers::pi_v<float> / 180.0f);
    // Five read-outs have been shown by now, yet the offset matches the last one alone: each is
    // measured from the rest position and does not add up. It also uses the truncated angle, as
    // the sine of 37.9 degrees would miss the tolerance.
    engine::Vec2 moved = d->transInfoFire->transform.localPosition - d->posStartInfoFire;
    EXPECT_NEAR(moved.x, 3.0f * s37, 1e-5f);
    EXPECT_NEAR(moved.y, -1.0f * s37, 1e-5f);
    d->ShowInfoFire(false);
    EXPECT_EQ(d->transInfoFire->transform.localPosition, d->posStartInfoFire);
    EXPECT_FALSE(d->uiInfoShot->activeSelf());
}

TEST_F(DuelistTest, ReadOutOfADuelistFacingLeftMovesTheOtherWay) {
    DataPlayerPublic* d = Player(1)->dataPlayerStatic;
    d->SetInfoShot(30.0f, 1.0f);
    engine::Vec2 moved = d->transInfoFire->transform.localPosition - d->posStartInfoFire;
    // Facing right, a positive angle moves the read-out toward negative x; here 30 degrees gives
    // +1.5.
    EXPECT_NEAR(moved.x, 3.0f * 0.5f, 1e-5f);
}

TEST_F(DuelistTest, LaunchWindowKeepsTheStandingBoxAndReopensAfterOneSecond) {
    PlayerController* p = Player(0);
    ASSERT_EQ(p->naturalCollider.size(), 11u);
    // Disables the first ten colliders and leaves index 10, the standing box, enabled. At 0.95 s
    // they are still off, and by 1.05 s all eleven are back.
    p->OffBoxCollision();
    for (size_t i = 0; i < 10; ++i)
        EXPECT_FALSE(p->naturalCollider[i]->IsEnabled()) << i;
    EXPECT_TRUE(p->naturalCollider[10]->IsEnabled());
    StepSeconds(0.95f);
    EXPECT_FALSE(p->naturalCollider[0]->IsEnabled());
    StepSeconds(0.1f);
    for (engine::Collider* c : p->naturalCollider)
        EXPECT_TRUE(c->IsEnabled());
}

TEST_F(DuelistTest, BodyCollidersAreKinematicPlayerPartsThatFollowTheBones) {
    PlayerController* p = Player(1);
    // The colliders get their places from the animated bones, so the match has to run before
    // positions are compared.
    Step(2);
    const engine::Skeleton& skeleton = p->skeletonAnimation->animation.skeleton();
    engine::Collider* head = p->naturalCollider[0];
    EXPECT_EQ(head->Name(), "BoxHead");
    for (engine::Collider* c : p->naturalCollider) {
        EXPECT_EQ(c->GetBody().Type(), engine::BodyType::Kinematic);
        EXPECT_TRUE(c->CompareTag(StringHelper::TAG_PLAYER));
    }
    engine::Pose2 headBone = skeleton.FollowPoint(skeleton.FindBone("head"));
    EXPECT_LT((head->GetBody().Position() - headBone.position).Length(), 0.6f);
    EXPECT_GT(head->GetBody().Position().y, p->transform().position().y + 1.8f)
        << "the head is up on the figure, not at its feet";
}

TEST_F(DuelistTest, ArenaPlatformsAreStaticBodiesTaggedForShots) {
    MapController* map = Match()->mapController;
    engine::Object* bodies = map->gameObject()->Find("Platform Bodies");
    ASSERT_NE(bodies, nullptr);
    auto* rb = bodies->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->body()->Type(), engine::BodyType::Static);
    // One static body carries a collider for each platform in the arena's list, so a platform left
    // out shows up in the count.
    ASSERT_EQ(rb->body()->Colliders().size(), map->arena->platforms.size());
    for (const auto& c : rb->body()->Colliders())
        EXPECT_TRUE(c->CompareTag(StringHelper::TAG_FLATFROM));
}

// Voices and shot sounds treat gaps differently: a hero without a voice yields an empty name,
// while a shot without an entry of its own, such as ids 0 and 99, falls back to the archer's
// sound.
TEST(HeroSoundsTest, TableGapsAreSilentAndUnknownHeroesThrowLikeTheArcher) {
    EXPECT_EQ(HeroBeingHitVoice(9), "");  // TF
    EXPECT_EQ(HeroBeingHitVoice(12), "VoiceBeingHit09Thor");
    EXPECT_EQ(HeroIntroVoice(14), "Voice16Frieza");
    EXPECT_EQ(HeroIntroVoice(18), "");
    EXPECT_EQ(HeroShotSound(6), "PlayerJorkerFire");
    EXPECT_EQ(HeroShotSound(15), "PlayerArcherFire");
    EXPECT_EQ(HeroShotSound(0), "PlayerArcherFire");
    EXPECT_EQ(HeroShotSound(99), "PlayerArcherFire");
}

TEST_F(DuelistTest, SilentHeroStaysSilentWhenHit) {
    // Starting the duel has already recorded sounds, such as the opponent's intro voice, so the
    // list is emptied first.
    feedback.sounds.clear();
    Player(0)->parameterPlayer.idCharacter = 9;
    Player(0)->PlaySoundBeingHit();
    EXPECT_TRUE(feedback.sounds.empty());
    // The hit voice follows idCharacter at the time of the call, so changing the id in mid-match
    // is enough. PlaySoundShoot goes by its argument instead: 7 gives the iron sound although the
    // duelist is hero 1.
    Player(0)->parameterPlayer.idCharacter = 1;
    Player(0)->PlaySoundBeingHit();
    Player(0)->PlaySoundShoot(7);
    EXPECT_EQ(feedback.sounds,
              (std::vector<std::string>{"VoiceBeingHit00Archer", "PlayerIronFire"}));
}

}  // namespace
}  // namespace parabola::testing
