#include "engine/input/input_script.h"

#include <gtest/gtest.h>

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
    auto toScreen = [](Vec2 w) { return Vec2{w.x * 10, w.y * 10}; };
    for (int64_t f = 0; f <= 20; ++f) {
        in.BeginFrame();
        script->Apply(f, in, toScreen);
        if (f == 10) {
            EXPECT_TRUE(in.GetPointerDown());
            EXPECT_TRUE(in.GetPointer());
            EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
        }
        if (f == 11) {
            EXPECT_FALSE(in.GetPointerDown());
            EXPECT_TRUE(in.GetPointer());
        }
        if (f == 12) {
            EXPECT_TRUE(in.GetPointerUp());
            EXPECT_FALSE(in.GetPointer());
            EXPECT_EQ(in.pointerPosition(), (Vec2{10, 20}));
        }
        EXPECT_EQ(in.GetBackDown(), f == 20);
    }
}

TEST(InputScript, BadLinesNameTheirLine) {
    const char* bad[] = {"x press 1 2",   "3 jump 1 2", "3 press 1",
                         "3 press world", "-1 back",    "3 release 1 2 3"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(std::string("\n") + text, &error)) << text;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace engine
