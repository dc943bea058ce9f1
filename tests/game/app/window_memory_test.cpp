// The window opens as the player left it, F11 goes full screen and back and is remembered, and
// a size on the command line wins over the stored one.
#include <gtest/gtest.h>

#include "app/window_memory.h"
#include "engine/app/app.h"
#include "engine/render/backend.h"
#include "engine/storage/preference_store.h"
#include "game/profile/pref_keys.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

using testing_support::TempFolder;

// A window on SDL's dummy video driver (the tests' driver): real window calls, nothing shown.
struct WindowRun {
    explicit WindowRun(engine::PreferenceStore& store, bool sizeOnCommandLine = false) {
        options.frames = 1;
        options.width = 900;
        options.height = 500;
        options.windowGiven = sizeOnCommandLine;
        app = std::make_unique<engine::App>(options);
        RememberWindow(*app, store);
        opened = app->Init();
    }
    engine::AppOptions options;
    std::unique_ptr<engine::App> app;
    bool opened = false;
};

TEST(WindowMemory, OpensAtTheStoredSizeAndRemembersFullScreen) {
    TempFolder dir;
    engine::PreferenceStore store(dir.path());
    store.SetInt(pref_key::kWindowWidth, 1000);
    store.SetInt(pref_key::kWindowHeight, 640);
    WindowRun run(store);
    if (!run.opened || !run.app->backend()->IsWindow()) GTEST_SKIP() << "no window here";
    engine::RenderBackend& window = *run.app->backend();
    EXPECT_EQ(window.WindowedSize(), (std::pair<int, int>{1000, 640}));

    run.app->ToggleFullscreen();
    if (!window.IsFullscreen()) GTEST_SKIP() << "this video driver has no full screen";
    EXPECT_EQ(store.GetInt(pref_key::kWindowFullscreen), 1);
    // The windowed size is kept while full screen.
    EXPECT_EQ(store.GetInt(pref_key::kWindowWidth), 1000);
    run.app->ToggleFullscreen();
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(store.GetInt(pref_key::kWindowFullscreen), 0);
}

TEST(WindowMemory, TheCommandLineWinsAndNonsenseIsIgnored) {
    struct Case {
        const char* name;
        int storedWidth, storedHeight;
        bool sizeOnCommandLine;
        std::pair<int, int> opened;
    } cases[] = {
        {"command line", 1000, 640, true, {900, 500}},
        {"too small", 10, 640, false, {900, 500}},
        {"too large", 1000, 90000, false, {900, 500}},
        {"nothing stored", 0, 0, false, {900, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        engine::PreferenceStore store(dir.path());
        if (c.storedWidth) store.SetInt(pref_key::kWindowWidth, c.storedWidth);
        if (c.storedHeight) store.SetInt(pref_key::kWindowHeight, c.storedHeight);
        WindowRun run(store, c.sizeOnCommandLine);
        if (!run.opened || !run.app->backend()->IsWindow()) GTEST_SKIP() << "no window here";
        EXPECT_EQ(run.app->backend()->WindowedSize(), c.opened);
    }
}

}  // namespace
}  // namespace parabola
