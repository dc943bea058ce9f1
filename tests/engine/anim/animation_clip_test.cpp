#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/ease.h"

namespace engine {
namespace {

TEST(Ease, EndsAreExactAndKnownMidpointsHold) {
    // Walks the enum by number, so it relies on the Ease values being contiguous from zero with
    // Step last; a curve added after Step would not be covered.
    for (int i = 0; i <= int(Ease::Step); ++i) {
        Ease e = Ease(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -3.0f), 0.0f);  // clamped
        EXPECT_EQ(EaseValue(e, 7.0f), 1.0f);
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The in-out curves join two halves: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and InOutCubic
    // at 0.75 is 1 - 4 * 0.25^3 = 0.9375. InBounce mirrors OutBounce, hence 1 - 0.765625 =
    // 0.234375. Step stays at 0 until the very end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::Step, 0.99f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    // Back dips below the start, elastic overshoots the end.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(AnimationClip, SamplesEasedKeysAtKeysAndMidpoints) {
    AnimationClip clip("swing");
    // Added out of order on purpose: keys are kept sorted.
    clip.AddRotationKey("arm", 2.0f, 30.0f)
        .AddRotationKey("arm", 0.0f, 0.0f, Ease::InQuad)
        .AddRotationKey("arm", 1.0f, 40.0f, Ease::OutCubic);
    // All three calls key the rotation of one bone, so they share a single timeline.
    const Timeline& t = clip.timelines().at(0);
    struct Case {
        float time, expected;
    };
    // A segment is shaped by the ease of the key that begins it: InQuad from the key at 0 s rules
    // 0 to 1, OutCubic from the key at 1 s rules 1 to 2.
    const Case cases[] = {
        {-1.0f, 0.0f},  // before the first key: held
        {0.0f, 0.0f},
        {0.5f, 10.0f},                   // InQuad: 40 * 0.25
        {1.0f, 40.0f},                   // exactly on a key
        {1.5f, 40.0f - 10.0f * 0.875f},  // OutCubic from 40 to 30: 1 - 0.5^3
        {2.0f, 30.0f},
        {5.0f, 30.0f},  // after the last key: held
    };
    for (const auto& c : cases)
        EXPECT_NEAR(t.Sample(c.time).x, c.expected, 1e-4f) << "at " << c.time;
    // Until a duration is set by hand, the last key's time is the clip's length.
    EXPECT_FLOAT_EQ(clip.duration(), 2.0f);
    clip.AddRotationKey("arm", 1.0f, 20.0f);  // same time: replaced, not added
    EXPECT_EQ(clip.timelines().at(0).keys.size(), 3u);
    clip.SetDuration(3.0f);
    EXPECT_FLOAT_EQ(clip.duration(), 3.0f);
}

TEST(AnimationClip, ValuesAreRelativeToTheRestPoseAndMixByAlpha) {
    Skeleton s;
    s.AddBone("root", -1, 1.0f, {1.0f, 2.0f}, 90.0f, {2.0f, 1.0f});
    s.AddBone("other", 0, 1.0f, {1.0f, 0.0f}, 5.0f);
    AnimationClip clip("pose");
    clip.AddRotationKey("root", 0.0f, 10.0f)
        .AddTranslationKey("root", 0.0f, {0.5f, -1.0f})
        .AddScaleKey("root", 0.0f, {1.5f, 2.0f})
        .AddRotationKey("ghost", 0.0f, 99.0f);  // a bone this skeleton lacks: skipped
    clip.Apply(s, 0.0f);
    // Rotation and translation add to the rest pose while scale multiplies it: 90 + 10, (1 + 0.5,
    // 2 - 1) and (2 * 1.5, 1 * 2).
    EXPECT_FLOAT_EQ(s.local(0).rotation, 100.0f);
    EXPECT_EQ(s.local(0).position, Vec2(1.5f, 1.0f));
    EXPECT_EQ(s.local(0).scale, Vec2(3.0f, 2.0f));
    EXPECT_FLOAT_EQ(s.local(1).rotation, 5.0f);  // not keyed: untouched
    EXPECT_TRUE(clip.Keys("root"));
    EXPECT_FALSE(clip.Keys("other"));

    // Back to rest first, so that half weight is measured from 90: 90 + 0.5 * 10 = 95.
    s.SetToRestPose();
    clip.Apply(s, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(s.local(0).rotation, 95.0f);
}

TEST(AnimationClip, BonesKeyedTogetherEachTakeTheirOwnEase) {
    // Four bones keyed at the same times (two with one ease, one with another, one with the
    // first ease between other keys): each pose is what its own timeline gives alone.
    Skeleton s;
    for (const char* bone : {"a", "b", "c", "d"})
        s.AddBone(bone, -1, 1.0f, {});
    AnimationClip clip("together");
    for (const char* bone : {"a", "b"})
        clip.AddRotationKey(bone, 0.0f, 0.0f, Ease::InOutSine)
            .AddRotationKey(bone, 1.0f, 40.0f, Ease::InOutSine);
    clip.AddRotationKey("c", 0.0f, 0.0f, Ease::OutQuad).AddRotationKey("c", 1.0f, 40.0f);
    clip.AddRotationKey("d", 0.0f, 0.0f, Ease::InOutSine).AddRotationKey("d", 2.0f, 40.0f);
    for (float time : {0.0f, 0.3f, 0.3f, 0.75f, 1.5f}) {
        s.SetToRestPose();
        clip.Apply(s, time);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(s.local(i).rotation, clip.timelines().at(size_t(i)).Sample(time).x)
                << "bone " << i << " at " << time;
        if (time == 0.3f) {  // the eases do differ there
            EXPECT_GT(std::fabs(s.local(0).rotation - s.local(2).rotation), 1.0f);
            EXPECT_GT(std::fabs(s.local(0).rotation - s.local(3).rotation), 1.0f);
        }
    }
}

TEST(AnimationSet, FindsClipsByNameOnly) {
    AnimationSet set;
    set.Add("idle").AddRotationKey("body", 1.0f, 5.0f);
    AnimationClip& again = set.Add("idle");
    EXPECT_FLOAT_EQ(again.duration(), 1.0f);  // the same clip, not a fresh one
    EXPECT_EQ(set.size(), 1u);
    EXPECT_NE(set.Find("idle"), nullptr);
    EXPECT_EQ(set.Find("Idle"), nullptr);
    EXPECT_FALSE(set.Has(""));
}

}  // namespace
}  // namespace engine
