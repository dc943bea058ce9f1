// A headless app hears a scripted focus loss the way a window hears the system's: the input
// reads it for that one frame, and the app's focus hook (the game makes the store durable there)
// runs once for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/app/app.h"

namespace engine {
namespace {

TEST(FocusLossHook, AScriptedLossReachesTheInputAndTheHookOnceAtItsFrame) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("parabola_focus_" + std::to_string(getpid()) + ".input");
    std::ofstream(script) << "2 press 10 10\n4 focus_lost\n7 focus_lost\n";
    AppOptions options;
    options.headless = true;
    options.frames = 10;
    options.inputFile = script.string();
    App app(options);
    ASSERT_TRUE(app.Init());
    std::vector<int64_t> hookFrames, inputFrames;
    app.onFocusLost = [&] { hookFrames.push_back(app.frame()); };
    app.onFrameEnd = [&] {
        if (app.engine().input.GetFocusLost()) inputFrames.push_back(app.frame());
        if (app.frame() == 4) {
            EXPECT_FALSE(app.engine().input.GetPointer()) << "the held pointer is dropped";
        }
    };
    app.engine().scenes().Register("empty", [](Scene&) {});
    EXPECT_EQ(app.Run("empty"), 0);
    std::filesystem::remove(script);
    EXPECT_EQ(hookFrames, (std::vector<int64_t>{4, 7}));
    EXPECT_EQ(inputFrames, (std::vector<int64_t>{4, 7}));
}

}  // namespace
}  // namespace engine
