/*
 * Tests coroutines that the engine resumes frame by frame on behalf of an object or component.
 * Starting one runs it at once up to its first wait, and each wait then decides in which frame,
 * and at which point of that frame, it goes on. The tests step the engine and read counters or
 * logs that the coroutines write through pointers, so those locals must outlive the coroutines'
 * last resume. Stopping is tried from outside, through the owner's state, and from within the
 * running coroutine.
 */
#include "engine/core/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using SequenceTest = testing::EngineTest;

struct Host : Component {};

Sequence WaitThenMark(float seconds, bool realtime, int* marks) {
    if (realtime)
        co_await WaitRealtime{seconds};
    else
        co_await Wait{seconds};
    ++*marks;
}

TEST_F(SequenceTest, GameWaitsPauseWithTimeScaleRealWaitsDoNot) {
    Object* o = Make("o");
    auto* host = o->AddComponent<Host>();
    int game = 0, real = 0;
    host->StartSequence(WaitThenMark(0.5f, false, &game));
    host->StartSequence(WaitThenMark(0.5f, true, &real));
    engine.time.timeScale = 0.0f;
    // With the time scale at 0 game time stands still, while these 60 steps still add up to about
    // a second of real time, enough for the 0.5 s real wait.
    Step(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine.time.timeScale = 1.0f;
    // 29 steps of 1/60 s make 0.483 s and fall short, and two more make 0.517 s. The 30th is not
    // checked by itself, since rounding can tip it either way.
    Step(29);
    EXPECT_EQ(game, 0);
    Step(2);
    EXPECT_EQ(game, 1);
}

Sequence ZeroWait(std::vector<int64_t>* frames) {
    frames->push_back(Engine::Current().time.frameCount);
    co_await Wait{0.0f};
    frames->push_back(Engine::Current().time.frameCount);
    co_await NextFrame{};
    frames->push_back(Engine::Current().time.frameCount);
}

TEST_F(SequenceTest, ZeroWaitAndNextFrameResumeInTheFollowingFrames) {
    Object* o = Make("o");
    std::vector<int64_t> frames;
    o->StartSequence(ZeroWait(&frames));  // runs at once up to the first wait
    ASSERT_EQ(frames.size(), 1u);
    Step(3);
    ASSERT_EQ(frames.size(), 3u);
    // A wait of zero still gives up the rest of the frame; it does not fall straight through.
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
}

struct Order : Component {
    std::vector<std::string>* log;
    explicit Order(std::vector<std::string>* l) : log(l) {}
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

Sequence Phases(std::vector<std::string>* log) {
    // Without this wait the first entry would be logged inside StartSequence, ahead of the step
    // under test.
    co_await NextFrame{};
    log->push_back("sequence");
    co_await EndOfFrame{};
    log->push_back("end of frame");
}

TEST_F(SequenceTest, SequencesRunBetweenUpdateAndLateUpdateEndOfFrameLast) {
    std::vector<std::string> log;
    Object* o = Make("o");
    o->AddComponent<Order>(&log);
    Step();  // Start and first Update
    log.clear();
    o->StartSequence(Phases(&log));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "sequence", "LateUpdate", "end of frame"}));
}

Sequence Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        // This wait is what hands control back; without it the loop would never return to the
        // caller.
        co_await NextFrame{};
    }
}

TEST_F(SequenceTest, DeactivateDestroyAndHandleStopSequences) {
    int a = 0, b = 0, c = 0;
    Object* oa = Make("a");
    Object* ob = Make("b");
    Object* oc = Make("c");
    oa->StartSequence(Forever(&a));
    ob->StartSequence(Forever(&b));
    SequenceId idc = oc->StartSequence(Forever(&c));
    Step(2);
    // One tick on starting and one for each of the two steps.
    EXPECT_EQ(a, 3);
    oa->SetActive(false);
    scene().Destroy(ob);
    oc->StopSequence(idc);
    EXPECT_FALSE(oc->sequences().IsRunning(idc));
    // Destroy and StopSequence have already been called, so these are the baselines for what may
    // still run: one more tick for b, none for c.
    int b0 = b, c0 = c;
    Step(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, b0 + 1);  // destruction happens at the end of the frame
    EXPECT_EQ(c, c0);
    oa->SetActive(true);  // reactivation does not revive what was stopped
    Step();
    EXPECT_EQ(a, 3);
}

// Stopping from inside cannot free the coroutine while it is running, so its code carries on to
// the next wait and is not resumed after it.
Sequence StopsItsOwner(Object* owner, int* after) {
    co_await NextFrame{};
    owner->StopAllSequences();  // from inside: it ends at its next wait
    ++*after;
    co_await NextFrame{};
    ++*after;
}

Sequence Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await Wait{0.1f};
    log->push_back("child end");
}

Sequence Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    // Awaiting a sequence starts it at once, in the same call, and the parent goes on when the
    // child has ended.
    co_await Child(log);
    log->push_back("parent end");
}

TEST_F(SequenceTest, NestedSequencesAndStoppingFromInside) {
    Object* o = Make("o");
    int after = 0;
    o->StartSequence(StopsItsOwner(o, &after));
    Step(4);
    // The first increment follows the stop but comes before the next wait, so it counts; the
    // second is never reached.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(o->sequences().RunningCount(), 0u);

    std::vector<std::string> log;
    o->StartSequence(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // 0.2 s is ample for the child's 0.1 s wait and the return to the parent.
    StepSeconds(0.2f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(SequenceTest, WaitUntilChecksEachFrame) {
    Object* o = Make("o");
    bool ready = false;
    int done = 0;
    // The pointers are parameters and not captures: a coroutine copies its parameters into its own
    // frame, while captures would stay in the lambda object and could dangle.
    auto seq = [](bool* r, int* d) -> Sequence {
        co_await WaitUntil{[r] { return *r; }};
        ++*d;
    };
    o->StartSequence(seq(&ready, &done));
    Step(5);
    EXPECT_EQ(done, 0);
    ready = true;
    Step();
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace engine
