// A script is a file anyone can hand the game: only finite numbers within bounds, only regular
// files of bounded size, and any order of lines sorted by frame without slowing to a crawl.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/input/input_script.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

TEST(InputScriptLimits, NumbersMustBeFiniteAndWithinTheirBounds) {
    const char* bad[] = {
        "1 press nan 2",       "1 press 2 nan",         "1 move inf 2",    "1 move 2 -inf",
        "1 press world nan 0", "1 press 1e39 2",        "1 press 2 -1e39", "1 press 20000 10",
        "1 press 10 -16385",   "1 move world 1e6 0",    "1 press 5abc 2",  "1 press 2 0x10",
        "1 press infinity 2",  "1 release world 0 NaN",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(line, &error)) << line;
        EXPECT_EQ(error.rfind("line 1: bad ", 0), 0u) << line << ": " << error;
    }
    std::string error;
    auto edge = InputScript::Parse(
        "1 press 16384 -16384\n2 move world -100000 99999.5\n3 release 0.5 1e3\n", &error);
    ASSERT_TRUE(edge) << error;
    ASSERT_EQ(edge->events().size(), 3u);
    EXPECT_EQ(edge->events()[0].point, (Vec2{16384, -16384}));
    EXPECT_EQ(edge->events()[1].point, (Vec2{-100000, 99999.5f}));
    EXPECT_EQ(edge->events()[2].point, (Vec2{0.5f, 1000}));
}

TEST(InputScriptLimits, OnlyARegularFileOfBoundedSizeIsRead) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    {
        std::ofstream big(dir / "big");
        big.seekp(std::streamoff(InputScript::kMaxFileBytes));
        big << "1 back\n";
    }
    for (const char* name : {"folder", "fifo", "big", "missing"}) {
        std::string error;
        // The FIFO has no writer: a blocking open would never come back.
        EXPECT_FALSE(InputScript::Load((dir / name).string(), &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/dev/zero", &error));
    {
        std::ofstream ok(dir / "ok");
        ok << "2 back\n1 press 1 2\n";
    }
    auto script = InputScript::Load((dir / "ok").string(), &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->LastFrame(), 2);
}

TEST(InputScriptLimits, ShuffledLinesComeOutByFrameAndInFileOrderWithinAFrame) {
    // Many lines in random frame order, several per frame; the x says where in the file each
    // line was, so order within a frame can be checked.
    constexpr int kLines = 200000;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> frameOf(0, kLines / 4);
    std::string text;
    for (int i = 0; i < kLines; ++i)
        text += std::to_string(frameOf(rng)) + " move " + std::to_string(i % 16000) + " 0\n";
    std::string error;
    auto script = InputScript::Parse(text, &error);
    ASSERT_TRUE(script) << error;
    const auto& events = script->events();
    ASSERT_EQ(events.size(), size_t(kLines));
    int outOfOrder = 0;
    for (size_t i = 1; i < events.size(); ++i) {
        if (events[i].frame < events[i - 1].frame) ++outOfOrder;
    }
    EXPECT_EQ(outOfOrder, 0);

    // File order within a frame, on a small hand-made case.
    auto small =
        InputScript::Parse("5 press 1 0\n3 back\n5 move 2 0\n3 press 9 9\n5 release 3 0\n", &error);
    ASSERT_TRUE(small) << error;
    std::vector<float> xs;
    for (const auto& e : small->events())
        if (e.frame == 5) xs.push_back(e.point.x);
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(small->events()[0].kind, ScriptedEvent::Kind::Back);
}

}  // namespace
}  // namespace engine
