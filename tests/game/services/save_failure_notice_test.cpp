// A save that fails is told to the player once on screen and retried at every flush; a run
// that ends with its changes still unsaved says so and exits with a failure status.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/preference_store.h"
#include "game/services/save_failure_notice.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_binary.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

using testing_support::TempFolder;

class SaveFailureNoticeTest : public engine::testing::EngineTest {
  protected:
    // A folder at the temporary file's name makes every write fail, even for root.
    void Block() { std::filesystem::create_directory(dir / "prefs.dat.tmp"); }
    void Unblock() { std::filesystem::remove(dir / "prefs.dat.tmp"); }
    // One frame as the game runs it: the scene's updates, then the end-of-frame flush.
    void Frame() {
        Step();
        store.Flush(engine::FlushKind::EndOfFrame);
    }

    TempFolder dir;
    engine::PreferenceStore store{dir.path()};
    engine::LogCapture log;
};

TEST_F(SaveFailureNoticeTest, ShownOncePerRunOfFailuresRetriedUntilTheSaveGoesThrough) {
    store.Load();
    SaveFailureNotice* notice = InstallSaveFailureNotice(engine.scenes().persistent(), &store);
    store.SetInt("coins", 1);
    Frame();
    Frame();
    EXPECT_FALSE(notice->showing()) << "nothing failed yet";

    Block();
    store.SetInt("coins", 2);
    Frame();  // this flush fails
    Frame();  // and the notice sees it
    EXPECT_TRUE(notice->showing());
    // Changes keep coming and every flush fails again: still the one notice, which goes away.
    for (int i = 0; i < 60 * 8; ++i) {
        store.SetInt("coins", 100 + i);
        Frame();
    }
    EXPECT_FALSE(notice->showing());
    EXPECT_EQ(notice->timesShown(), 1);
    EXPECT_TRUE(store.IsDirty());

    Unblock();
    Frame();  // the retry goes through
    EXPECT_FALSE(store.IsDirty());
    engine::PreferenceStore reread(dir.path());
    ASSERT_EQ(reread.Load(), engine::LoadOutcome::Loaded);
    EXPECT_EQ(reread.GetInt("coins"), 100 + 60 * 8 - 1);

    // A later failure, after a good save, is told again.
    Block();
    store.SetInt("coins", 3);
    Frame();
    Frame();
    EXPECT_TRUE(notice->showing());
    EXPECT_EQ(notice->timesShown(), 2);
}

TEST(SaveFailureExit, AHeadlessRunEndingWithUnsavedChangesFails) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    TempFolder data;
    auto good = testing_support::RunGame("--headless --frames 30", data.path());
    EXPECT_EQ(good.status, 0) << good.err;

    TempFolder blocked;
    std::filesystem::create_directory(blocked / "prefs.dat.tmp");
    auto bad = testing_support::RunGame("--headless --frames 30", blocked.path());
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("progress could not be saved"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace parabola
