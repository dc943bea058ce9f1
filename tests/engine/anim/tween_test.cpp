/*
 * Drives a TweenRunner by hand: Tick takes a game delta and a real delta, and the tests compare
 * what the tweens hand to their setters with values worked out from the ease. There is no clock,
 * so the deltas alone decide when a delay ends or a tween completes. The tweens hold closures over
 * the test's locals, which must therefore outlive the ticks unless the tween is killed or guarded
 * by a lifetime. Completion callbacks run inside Tick or a completing KillAll, and some of them
 * start or kill further tweens.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// An optional prefix, an optional minus and at least one digit, nothing else.
bool IsIntegerText(const std::string& s, const std::string& prefix) {
    // A text shorter than the prefix also compares unequal, so the index below starts within the
    // string.
    if (s.compare(0, prefix.size(), prefix) != 0) return false;
    size_t i = prefix.size();
    if (i < s.size() && s[i] == '-') ++i;
    // Refuses a bare prefix or a lone minus, which the digit loop would let through without
    // looking at a character.
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// A thing with a position and scale, as the object model will expose them.
struct Target {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float scroll = 0.0f;
    // The closures keep a pointer to this object, so a Target must stay in place and alive while a
    // tween uses its properties.
    Vec2Property Position() {
        return {[this] { return position; }, [this](Vec2 v) { position = v; }};
    }
    Vec2Property Scale() {
        return {[this] { return scale; }, [this](Vec2 v) { scale = v; }};
    }
    FloatProperty Scroll() {
        return {[this] { return scroll; }, [this](float v) { scroll = v; }};
    }
};

TEST(Tween, GameTimeStopsWhilePausedRealTimeDoesNot) {
    TweenRunner runner;
    // -1 lies outside the range 0 to 10, so a later reading of 0 shows that the setter ran even
    // while game time stood still.
    float game = -1.0f, real = -1.0f;
    bool gameDone = false, realDone = false;
    runner.Value([&](float v) { game = v; }, 0.0f, 10.0f, 1.0f,
                 {.ease = Ease::Linear, .onComplete = [&] { gameDone = true; }});
    runner.Value(
        [&](float v) { real = v; }, 0.0f, 10.0f, 1.0f,
        {.ease = Ease::Linear, .time = TweenTime::Real, .onComplete = [&] { realDone = true; }});
    for (int i = 0; i < 2; ++i)
        runner.Tick(0.0f, 0.25f);  // time scale 0: the game's delta is 0
    EXPECT_NEAR(real, 5.0f, 1e-4f);
    EXPECT_NEAR(game, 0.0f, 1e-4f);
    for (int i = 0; i < 2; ++i)
        runner.Tick(0.0f, 0.25f);
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(real, 10.0f);
    EXPECT_FALSE(gameDone);
    // Only the game tween is left. It starts its progress now, so half a second of its one second
    // gives 5.
    runner.Tick(0.5f, 0.5f);
    EXPECT_NEAR(game, 5.0f, 1e-4f);
    runner.Tick(0.5f, 0.5f);
    EXPECT_TRUE(gameDone);
    EXPECT_FLOAT_EQ(game, 10.0f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(Tween, MoveReadsItsStartAfterTheDelayAndFollowsTheEase) {
    TweenRunner runner;
    Target t;
    runner.Move(t.Position(), {10.0f, 0.0f}, 1.0f, {.delay = 0.5f, .ease = Ease::OutQuad});
    runner.Tick(0.25f, 0.25f);
    t.position = {2.0f, 4.0f};  // moved by someone else before the tween starts
    runner.Tick(0.25f, 0.25f);  // delay over: start read, no progress yet
    EXPECT_EQ(t.position, Vec2(2.0f, 4.0f));
    runner.Tick(0.5f, 0.5f);
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75. So x is 2 + 8 * 0.75 = 8, and y has a quarter
    // of its 4 left, which is 1.
    EXPECT_NEAR(t.position.x, 2.0f + 8.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(t.position.y, 4.0f * 0.25f, 1e-4f);
    // Goes 0.1 s past the end: the value must stop on the target, not run beyond it.
    runner.Tick(0.6f, 0.6f);
    EXPECT_EQ(t.position, Vec2(10.0f, 0.0f));
}

TEST(Tween, PunchSwingsOutAndEndsExactlyAtTheStart) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (Case c : {Case{0, 0.0f}, Case{10, 1.0f}, Case{3, 0.5f}}) {
        SCOPED_TRACE(c.vibrato);
        TweenRunner runner;
        Target t;
        t.scale = {2.0f, 3.0f};
        bool done = false;
        runner.PunchScale(t.Scale(), {0.5f, 0.5f}, 0.35f, c.vibrato, c.elasticity,
                          {.ease = Ease::Linear, .onComplete = [&] { done = true; }});
        float highest = 0.0f, lowest = 10.0f;
        // Samples the swing at 35 steps of 0.01 s. Their float sum may fall just short of 0.35, so
        // one more tick follows before the end is checked.
        for (int i = 0; i < 35; ++i) {
            runner.Tick(0.01f, 0.01f);
            highest = std::max(highest, t.scale.x);
            lowest = std::min(lowest, t.scale.x);
        }
        runner.Tick(0.01f, 0.01f);
        EXPECT_TRUE(done);
        // Compared exactly, because a small remainder would add up when the same object is punched
        // again and again.
        EXPECT_EQ(t.scale, Vec2(2.0f, 3.0f));
        EXPECT_GT(highest, 2.3f);
        if (c.elasticity == 0.0f) {
            EXPECT_GE(lowest, 2.0f);  // no backswing below the start
        } else {
            EXPECT_LT(lowest, 2.0f);
        }
    }
}

TEST(Tween, KillAllByOwnerWithAndWithoutCompleting) {
    TweenRunner runner;
    int ownerA = 0, ownerB = 0;
    std::vector<float> values(3, -1.0f);
    int completions = 0;
    // The index is captured by value: each setter keeps its own slot after the loop variable has
    // moved on.
    for (int i = 0; i < 2; ++i)
        runner.Value([&values, i](float v) { values[size_t(i)] = v; }, 0, 1, 1.0f,
                     {.owner = &ownerA, .onComplete = [&] { ++completions; }});
    auto b = runner.Value([&values](float v) { values[2] = v; }, 0, 1, 1.0f,
                          {.owner = &ownerB, .ease = Ease::Linear});
    runner.Tick(0.1f, 0.1f);
    EXPECT_EQ(runner.ActiveCount(&ownerA), 2u);
    // Without the second argument the tweens stop where they are and their completion callbacks do
    // not run.
    runner.KillAll(&ownerA);
    float frozen = values[0];
    runner.Tick(0.1f, 0.1f);
    EXPECT_EQ(values[0], frozen);
    EXPECT_EQ(completions, 0);
    // The other owner's tween kept running through both ticks: 0.1 + 0.1 of a linear second.
    EXPECT_NEAR(values[2], 0.2f, 1e-5f);
    EXPECT_TRUE(runner.IsActive(b));

    runner.Value([&values](float v) { values[0] = v; }, 0, 1, 1.0f,
                 {.owner = &ownerA, .onComplete = [&] { ++completions; }});
    // With true the tween jumps to its end value and calls its completion at once, with no Tick in
    // between. The count is 1 because the two killed earlier never completed.
    runner.KillAll(&ownerA, true);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(completions, 1);
    runner.Kill(b);
    runner.Kill(b);                 // stale: nothing happens
    runner.Kill(TweenHandle{999});  // never existed
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(Tween, TargetGoneWithItsGuardIsNeverTouched) {
    TweenRunner runner;
    auto target = std::make_shared<Target>();
    Target* raw = target.get();
    int calls = 0;
    bool done = false;
    // The closures hold a raw pointer and the options a weak one, so nothing in the tween keeps
    // the target alive. Capturing the shared pointer would defeat the test.
    runner.Scale(
        {[raw] { return raw->scale; },
         [raw, &calls](Vec2 v) {
             ++calls;
             raw->scale = v;
         }},
        {3.0f, 3.0f}, 1.0f,
        {.onComplete = [&] { done = true; }, .lifetime = std::weak_ptr<const void>(target)});
    runner.Tick(0.1f, 0.1f);
    EXPECT_EQ(calls, 1);
    target.reset();  // the object died; ASan would catch a touch of the freed target
    runner.Tick(0.1f, 0.1f);
    // Runs well past the duration: a tween whose target is gone is dropped, not completed.
    runner.Tick(2.0f, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(done);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(Tween, CountTextShowsOnlyIntegersAndEndsOnTheTarget) {
    struct Case {
        int from, to;
        const char* last;
        bool plus;
    };
    // Counting up, down with a format, through zero, and from a number to itself. The last one
    // must still hand over its text once.
    const Case cases[] = {{0, 1000, "1000", false},
                          {120, 87, "+ 87", true},
                          {5, -3, "-3", false},
                          {7, 7, "7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        TweenRunner runner;
        std::vector<std::string> shown;
        std::function<std::string(int)> format;
        // Otherwise the format stays an empty function and the numbers are shown plain.
        if (c.plus) format = [](int n) { return "+ " + std::to_string(n); };
        runner.CountText([&](const std::string& s) { shown.push_back(s); }, c.from, c.to, 1.0f,
                         {.ease = Ease::Linear}, format);
        // 70 frames of 1/60 s make about 1.17 s, enough to finish the one-second count despite
        // rounding.
        for (int i = 0; i < 70; ++i)
            runner.Tick(1.0f / 60.0f, 1.0f / 60.0f);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.last);
        const std::string prefix = c.plus ? "+ " : "";
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(IsIntegerText(shown[i], prefix)) << shown[i];
            if (i > 0) {
                EXPECT_NE(shown[i], shown[i - 1]);  // only changes are handed over
            }
        }
    }
}

TEST(Tween, ChainedScrollSweepsRunOneAfterTheOther) {
    // The ladder sweep: up to the top in 0.5 s, then down to the bottom in 2 s.
    TweenRunner runner;
    Target t;
    t.scroll = 0.3f;
    bool secondDone = false;
    // The second sweep is added from inside the first one's completion, while Tick is running, and
    // reads its start from the scroll value the first has just set to 1.
    runner.ScrollPosition(t.Scroll(), 1.0f, 0.5f,
                          {.ease = Ease::InOutQuint, .onComplete = [&] {
                               runner.ScrollPosition(t.Scroll(), 0.0f, 2.0f,
                                                     {.ease = Ease::InOutQuart,
                                                      .onComplete = [&] { secondDone = true; }});
                           }});
    runner.Tick(0.25f, 0.25f);
    // InOutQuint is at one half in the middle of its time, so the value is 0.3 + 0.35 = 0.65.
    EXPECT_NEAR(t.scroll, 0.3f + 0.7f * 0.5f, 1e-4f);
    runner.Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(t.scroll, 1.0f);
    runner.Tick(1.0f, 1.0f);  // the second sweep starts here
    EXPECT_NEAR(t.scroll, 0.5f, 1e-4f);
    runner.Tick(1.0f, 1.0f);
    EXPECT_TRUE(secondDone);
    EXPECT_FLOAT_EQ(t.scroll, 0.0f);
    // Out-of-range targets are clamped into the scroll range.
    runner.ScrollPosition(t.Scroll(), 4.0f, 0.0f);
    // A tween of zero length finishes on the next tick, even one with no time in it.
    runner.Tick(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.scroll, 1.0f);
}

TEST(Tween, CompletionMayKillOtherTweensOfTheRunner) {
    TweenRunner runner;
    int owner = 0;
    float other = -1.0f;
    // This tween has no owner, so the KillAll in its completion hits only the other one, while the
    // runner is in the middle of a Tick.
    runner.Value([](float) {}, 0, 1, 0.1f, {.onComplete = [&] { runner.KillAll(&owner); }});
    runner.Value([&](float v) { other = v; }, 0, 1, 1.0f, {.owner = &owner});
    runner.Tick(0.2f, 0.2f);
    // Whether the other tween was stepped before it was killed does not matter: the test takes the
    // value as it stands and asks only that it no longer changes.
    float frozen = other;
    runner.Tick(0.2f, 0.2f);
    EXPECT_EQ(other, frozen);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
