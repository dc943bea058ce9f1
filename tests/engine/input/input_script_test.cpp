/*
 * Plays text scripts into an input object and checks the state that a game would read in each
 * frame. The loop is the same throughout: the input begins a frame, the script applies its lines
 * for that frame number, and then held states and one-frame edges are read. World points pass
 * through a converter given by the caller, and resize lines go to a handler instead of the input.
 * Lines that cannot be parsed must fail with an error that names their line.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(InputScript, FeedsEdgesPerFrameAndConvertsWorldPoints) {
    std::string error;
    auto script = InputScript::Parse(
        "# drag back and release\n"
        "10 press 100 200\n"
        "12 move world 1 2\n"
        "12 release world 1 2\n"
        "20 back\n",
        &error);
    ASSERT_TRUE(script) << error;
    Input in;
    // A simple factor of ten, so the world point (1, 2) must arrive as (10, 20).
    auto toScreen = [](Vec2 w) { return Vec2{w.x * 10, w.y * 10}; };
    for (int64_t f = 0; f <= 20; ++f) {
        // This must come before Apply: it ends the edges of the previous frame, and called
        // afterwards it would wipe the new ones.
        in.BeginFrame();
        script->Apply(f, in, toScreen);
        if (f == 10) {
            EXPECT_TRUE(in.GetPointerDown());
            EXPECT_TRUE(in.GetPointer());
            EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
        }
        // Frame 11 has no line of its own: the press is still held, but its edge is gone.
        if (f == 11) {
            EXPECT_FALSE(in.GetPointerDown());
            EXPECT_TRUE(in.GetPointer());
        }
        // Frame 12 has a move and a release, and both take effect in the same frame.
        if (f == 12) {
            EXPECT_TRUE(in.GetPointerUp());
            EXPECT_FALSE(in.GetPointer());
            EXPECT_EQ(in.pointerPosition(), (Vec2{10, 20}));
        }
        EXPECT_EQ(in.GetBackDown(), f == 20);
    }
}

TEST(InputScript, ResizeReachesItsHandlerAtItsFrameAndTouchesNoPointer) {
    std::string error;
    auto script =
        InputScript::Parse("5 press 10 10\n8 resize 720 1280\n9 resize 1280 720\n", &error);
    ASSERT_TRUE(script) << error;
    Input in;
    std::vector<std::pair<int64_t, Vec2>> sizes;
    for (int64_t f = 0; f <= 10; ++f) {
        in.BeginFrame();
        // The factor of 100 would show at once if a size were converted like a world point: 720
        // would become 72000.
        script->Apply(
            f, in, [](Vec2 w) { return w * 100.0f; },
            [&](int w, int h) {
                // Storing the frame with the size also proves that each line fires once, since the
                // loop runs past both.
                sizes.emplace_back(f, Vec2{float(w), float(h)});
            });
        if (f == 8) {
            EXPECT_TRUE(in.GetPointer()) << "the press is still held";
            EXPECT_EQ(in.pointerPosition(), (Vec2{10, 10}));
        }
    }
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].first, 8);
    EXPECT_EQ(sizes[0].second, (Vec2{720, 1280}));
    EXPECT_EQ(sizes[1].first, 9);
    EXPECT_EQ(sizes[1].second, (Vec2{1280, 720}));
    // Without a handler a resize line is harmless.
    script->Apply(8, in, {});
}

TEST(InputScript, FocusLossDropsAHeldPointerWithoutAnUpEdgeForOneFrame) {
    std::string error;
    auto script = InputScript::Parse("2 press 40 50\n4 focus_lost\n6 release 40 50\n", &error);
    ASSERT_TRUE(script) << error;
    Input in;
    for (int64_t f = 0; f <= 6; ++f) {
        in.BeginFrame();
        // No converter is passed, which is fine for a script without world points.
        script->Apply(f, in, {});
        EXPECT_EQ(in.GetFocusLost(), f == 4) << f;
        // The release line is not until frame 6, so the pointer going up at frame 4 is the work of
        // the focus loss alone.
        EXPECT_EQ(in.GetPointer(), f == 2 || f == 3) << f;
        // Neither the loss nor the release of a pointer no longer held makes an up edge.
        EXPECT_FALSE(in.GetPointerUp()) << f;
    }
}

TEST(InputScript, KeyLinesGiveHeldStateAndOneFrameEdges) {
    std::string error;
    auto script = InputScript::Parse(
        "1 key enter down\n2 key enter down\n3 key left down\n4 key enter up\n"
        "5 focus_lost\n",
        &error);
    ASSERT_TRUE(script) << error;
    Input in;
    for (int64_t f = 0; f <= 6; ++f) {
        in.BeginFrame();
        script->Apply(f, in, {});
        EXPECT_EQ(in.GetKeyDown(Key::Enter), f == 1) << f << ": a second down is no new press";
        // Enter stays held through frame 3, because its up line takes effect within frame 4
        // itself.
        EXPECT_EQ(in.GetKey(Key::Enter), f >= 1 && f <= 3) << f;
        EXPECT_EQ(in.GetKeyUp(Key::Enter), f == 4) << f;
        // The focus loss lets go of the held left key without an up edge.
        EXPECT_EQ(in.GetKey(Key::Left), f == 3 || f == 4) << f;
        EXPECT_FALSE(in.GetKeyUp(Key::Left)) << f;
    }
}

TEST(InputScript, BadLinesNameTheirLine) {
    // The rows cover bad frame numbers, unknown words, missing or extra values and sizes that are
    // not positive. Key names are matched by case, so "Enter" is refused where "enter" is
    // accepted.
    const char* bad[] = {"x press 1 2",
                         "3 jump 1 2",
                         "3 press 1",
                         "3 press world",
                         "-1 back",
                         "3 release 1 2 3",
                         "3 resize 720",
                         "3 resize 0 1280",
                         "3 resize 720 -5",
                         "3 resize world 7 2",
                         "3 resize 720 1280 1",
                         "3 focus_lost 1",
                         "3 focus_lost world",
                         "3 key",
                         "3 key enter",
                         "3 key jump down",
                         "3 key enter sideways",
                         "3 key Enter down",
                         "3 key enter down 1"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(std::string("\n") + text, &error)) << text;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace engine
