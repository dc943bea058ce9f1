/*
 * Plays clips of known length on numbered tracks and checks when entries start, complete and end,
 * and how tracks layer on a skeleton. Tests queue entries on an AnimationState, step it with
 * Update, and read the timing back from the entry handles they kept or from a log filled by
 * callbacks. Poses are checked after Apply, which writes into a skeleton reset to rest beforehand.
 * The last test drives the same state through SkeletonAnimation, adding reinitialising, flipping
 * and a hand-driven hook.
 */
#include "engine/anim/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "tests/engine/anim/stick_figure_fixture.h"

namespace engine {
namespace {

// Clips of known lengths over one bone, and a log of every callback.
class AnimationStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto set = std::make_shared<AnimationSet>();
        Clip(*set, "A", 1.0f);
        Clip(*set, "B", 0.5f);
        Clip(*set, "C", 0.4f);
        Clip(*set, "loop", 0.5f);
        // A lone key at 0 would leave the clip with no length, so the duration is set by hand. The
        // pose is constant, so the moment at which it is sampled does not matter. This clip and
        // "both" overlap on the arm only, which is what the layering test needs.
        set->Add("arm-only").AddRotationKey("arm", 0.0f, 30.0f).SetDuration(1.0f);
        set->Add("both")
            .AddRotationKey("arm", 0.0f, -10.0f)
            .AddRotationKey("leg", 0.0f, 20.0f)
            .SetDuration(1.0f);
        state.SetAnimationSet(set);
        // The order matters: arm becomes bone 0 and leg bone 1, the indices the tests pass to
        // local().
        skeleton.AddBone("arm", -1, 1.0f, {});
        skeleton.AddBone("leg", -1, 1.0f, {});
    }

    static void Clip(AnimationSet& set, const char* name, float duration) {
        set.Add(name).AddRotationKey("arm", 0.0f, 0.0f).AddRotationKey("arm", duration, 90.0f);
    }

    // Hooking up after SetAnimation still catches "start", because that callback is raised during
    // Update and not inside SetAnimation. A failed assertion here leaves only this helper, so the
    // calling test carries on.
    void Watch(const TrackEntryPtr& e) {
        ASSERT_NE(e, nullptr);
        e->onStart = [this](TrackEntry& x) { log.push_back("start " + x.name); };
        e->onComplete = [this](TrackEntry& x) { log.push_back("complete " + x.name); };
        e->onEnd = [this](TrackEntry& x) { log.push_back("end " + x.name); };
    }

    void Run(float seconds, float step = 0.1f) {
        // The added half rounds to the nearest whole number of steps; plain truncation could lose
        // one when a quotient such as 1.2 / 0.1 lands just under 12.
        for (int i = 0, n = int(seconds / step + 0.5f); i < n; ++i)
            state.Update(step);
    }

    AnimationState state;
    Skeleton skeleton;
    std::vector<std::string> log;
};

TEST_F(AnimationStateTest, QueuedEntriesStartAndCompleteInOrder) {
    auto a = state.SetAnimation(0, "A", false);
    auto b = state.AddAnimation(0, "B", false, 0.0f);  // when A ends
    auto c = state.AddAnimation(0, "C", false, 0.3f);  // 0.3 s into B
    Watch(a);
    Watch(b);
    Watch(c);
    Run(2.0f);
    // B ends without completing because C cuts it off 0.3 s into its 0.5 s. C completes but has no
    // end, since nothing replaces it.
    const std::vector<std::string> expected = {"start A", "complete A", "end A",     "start B",
                                               "end B",   "start C",    "complete C"};
    EXPECT_EQ(log, expected);
    // These times are on the state's clock, not each entry's own: B starts at 1.0, C at 1.0 + 0.3
    // = 1.3, and C completes at 1.3 + 0.4 = 1.7.
    EXPECT_NEAR(a->startedAt, 0.0f, 1e-4f);
    EXPECT_NEAR(a->lastCompleteAt, 1.0f, 1e-4f);
    EXPECT_NEAR(b->startedAt, 1.0f, 1e-4f);
    EXPECT_EQ(b->completions, 0);  // cut off before its end
    EXPECT_NEAR(c->startedAt, 1.3f, 1e-4f);
    EXPECT_NEAR(c->lastCompleteAt, 1.7f, 1e-4f);
    // C holds its last frame on the track until something replaces it.
    EXPECT_EQ(state.GetCurrent(0), c);
    EXPECT_TRUE(b->ended());
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->duration(), 0.4f);
}

TEST_F(AnimationStateTest, OneLargeStepCrossesSeveralQueuedEntries) {
    auto a = state.SetAnimation(0, "A", false);
    auto b = state.AddAnimation(0, "B", false);
    Watch(a);
    Watch(b);
    // The step covers A's whole second and leaves 0.6 s, which must carry over into B. B therefore
    // completes at 1.0 + 0.5 = 1.5, not at the end of the step, and its track time runs on past
    // its length to 0.6.
    state.Update(1.6f);
    EXPECT_EQ(state.GetCurrent(0), b);
    EXPECT_NEAR(b->trackTime, 0.6f, 1e-5f);
    EXPECT_NEAR(b->lastCompleteAt, 1.5f, 1e-5f);
    const std::vector<std::string> expected = {"start A", "complete A", "end A", "start B",
                                               "complete B"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, LoopingCompletesEachLoopAndQueueWaitsForTheLoopEnd) {
    auto loop = state.SetAnimation(0, "loop", true);
    Watch(loop);
    Run(1.2f);
    // 1.2 s holds two full loops of 0.5 s and 0.2 s of a third.
    EXPECT_EQ(loop->completions, 2);
    EXPECT_NEAR(loop->AnimationTime(), 0.2f, 1e-4f);
    // Queued at 1.2 s behind a looping entry, a zero delay means the next loop boundary, 1.5, and
    // not at once. That boundary still counts as a completion of the loop, which makes three.
    auto next = state.AddAnimation(0, "B", false, 0.0f);
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0), loop);  // 1.4: still in the third loop
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_NEAR(next->startedAt, 1.5f, 1e-4f);
    EXPECT_EQ(loop->completions, 3);
}

TEST_F(AnimationStateTest, DelayOnAnEmptyTrackCountsFromNow) {
    // The second half of "play X on one track, then Y on another after d seconds".
    state.SetAnimation(2, "A", false);
    auto later = state.AddAnimation(4, "B", true, 0.5f);
    ASSERT_NE(later, nullptr);
    Run(0.4f);
    EXPECT_FALSE(later->started());
    Run(0.2f);
    EXPECT_TRUE(later->started());
    EXPECT_NEAR(later->startedAt, 0.5f, 1e-4f);
    // 0.6 s have run and the start fell at 0.5, so the remaining 0.1 s belongs to the new entry.
    EXPECT_NEAR(later->trackTime, 0.1f, 1e-4f);
}

TEST_F(AnimationStateTest, UnknownNamesAreRefusedAndNothingChanges) {
    auto a = state.SetAnimation(0, "A", true);
    EXPECT_EQ(state.SetAnimation(0, "No such clip", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "", false), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "A", true), nullptr);
    // Track numbers are bounded above as well as below; a wild one gives null, and the entry on
    // track 0 stays as it was.
    EXPECT_EQ(state.SetAnimation(100000, "A", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0), a);
    EXPECT_EQ(state.GetCurrent(7), nullptr);
    EXPECT_EQ(state.GetCurrent(-3), nullptr);
    EXPECT_FALSE(state.HasAnimation("No such clip"));

    AnimationState empty;  // no clip set at all
    EXPECT_EQ(empty.SetAnimation(0, "A", false), nullptr);
    // With no clips and no tracks both calls must simply do nothing.
    empty.Update(1.0f);
    empty.Apply(skeleton);
}

TEST_F(AnimationStateTest, HigherTracksOverrideOnlyTheBonesTheyKey) {
    state.SetAnimation(0, "both", true);
    state.SetAnimation(1, "arm-only", true);
    state.Update(0.1f);
    // Apply writes only the bones that are keyed, so the reset has to come first each time.
    // Without it the final check, after all tracks are cleared, would still find the arm at -10
    // instead of 0.
    skeleton.SetToRestPose();
    state.Apply(skeleton);
    // Track 1 replaces the arm's -10 with 30, while the leg's 20 shows through from track 0
    // because the upper clip has no key for it.
    EXPECT_FLOAT_EQ(skeleton.local(0).rotation, 30.0f);
    EXPECT_FLOAT_EQ(skeleton.local(1).rotation, 20.0f);
    state.ClearTrack(1);
    skeleton.SetToRestPose();
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.local(0).rotation, -10.0f);
    state.ClearTracks();
    skeleton.SetToRestPose();
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.local(0).rotation, 0.0f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, CallbacksMayChangeTracksAndTimeScaleApplies) {
    auto a = state.SetAnimation(0, "A", false);
    TrackEntryPtr replacement;
    // Calls back into the state while its Update is still running, so the track's current entry
    // changes under the update loop.
    a->onComplete = [&](TrackEntry&) { replacement = state.SetAnimation(0, "C", false); };
    int seen = 0;
    state.onComplete = [&](TrackEntry&) { ++seen; };
    state.timeScale = 2.0f;
    Run(0.5f);  // one second of clip time
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(state.GetCurrent(0), replacement);
    EXPECT_TRUE(a->ended());
    // The state-wide callback fires besides the entry's own, once for A; the replacement has not
    // completed.
    EXPECT_EQ(seen, 1);
    state.timeScale = 0.0f;
    Run(1.0f);
    // C took over just as A's second of clip time ran out, and a time scale of zero keeps it at
    // its first instant.
    EXPECT_FLOAT_EQ(replacement->trackTime, 0.0f);
}

TEST(SkeletonAnimation, ReinitialiseDropsTracksAndRestoresRestAndFlip) {
    auto data = testing::MakeStickFigure();
    data->animations->Add("wave")
        .AddRotationKey("arm_r_up", 0.0f, 0.0f)
        .AddRotationKey("arm_r_up", 1.0f, 120.0f);
    data->animations->Add("idle").AddRotationKey("body", 0.0f, 5.0f).SetDuration(1.0f);
    SkeletonAnimation figure(data);
    int arm = figure.skeleton().FindBone("arm_r_up");
    figure.state().SetAnimation(0, "wave", false);
    figure.state().AddAnimation(0, "idle", true);
    figure.Update(0.5f);
    // Halfway through the wave the key gives 60 degrees, added to the arm's rest angle of -180.
    EXPECT_NEAR(figure.skeleton().local(arm).rotation, -180.0f + 60.0f, 1e-3f);
    figure.SetInitialFlipX(true);
    figure.Reinitialise();
    EXPECT_EQ(figure.state().GetCurrent(0), nullptr);
    EXPECT_TRUE(figure.skeleton().flipX());
    figure.Update(1.0f);  // the queued idle must not come back
    EXPECT_FLOAT_EQ(figure.skeleton().local(arm).rotation, -180.0f);
    // 90 is the body's rest angle; had the queued idle survived, its key would have made this 95.
    EXPECT_FLOAT_EQ(figure.skeleton().local(figure.skeleton().FindBone("body")).rotation, 90.0f);
    // The hand-driven hook runs after the clips: an arm held straight out to the front (a
    // quarter turn clockwise from the upright body).
    figure.state().SetAnimation(0, "wave", true);
    // The clip alone would put the arm at -180 + 30 = -150 after 0.25 s. The hook overwrites that,
    // and its value must be the one left standing.
    figure.onUpdateLocal = [arm](Skeleton& s) { s.local(arm).rotation = -90.0f; };
    figure.Update(0.25f);
    EXPECT_FLOAT_EQ(figure.skeleton().local(arm).rotation, -90.0f);
    // The point is given in the arm bone's own space, at the far end of the arm, and comes back
    // with the flip applied.
    Pose2 hand = figure.skeleton().FollowPoint(arm, {testing::kStickArm, 0});
    EXPECT_NEAR(hand.position.x, -testing::kStickArm, 1e-4f);  // flipped: reaches left
}

}  // namespace
}  // namespace engine
