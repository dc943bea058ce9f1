// The saved recordings' folder: each save is numbered after the newest, other files are left
// alone, and only the newest ones kept survive.
#include "engine/app/replay_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

ReplayFile Tiny(int64_t frames) {
    ReplayFile f;
    f.build = "b";
    f.width = 64;
    f.height = 64;
    f.frameTimes = {{0, 0.5f}};
    f.frames = frames;
    return f;
}

TEST(ReplayLibrary, KeepsTheNewestAndNumbersOnFromTheNewest) {
    testing_support::TempFolder tmp;
    const auto folder = tmp / "replays";  // made by the first save
    std::ofstream(tmp.path() / "notes.txt") << "x";
    for (int i = 1; i <= 5; ++i) {
        std::string error;
        auto path = SaveReplayInFolder(Tiny(i), folder, 3, &error);
        ASSERT_TRUE(path) << error;
    }
    std::ofstream(folder / "replay-12.txt") << "not one of ours";
    std::vector<std::filesystem::path> kept = SavedReplays(folder);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.front().filename(), "replay-000003.replay");
    EXPECT_EQ(kept.back().filename(), "replay-000005.replay");
    std::string error;
    auto last = ReplayFile::Load(kept.back().string(), &error);
    ASSERT_TRUE(last) << error;
    EXPECT_EQ(last->frames, 5);
    EXPECT_TRUE(std::filesystem::exists(folder / "replay-12.txt"));

    // Numbering follows the newest left, even after the older ones are gone.
    std::filesystem::remove(kept.front());
    auto next = SaveReplayInFolder(Tiny(6), folder, 3, &error);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->filename(), "replay-000006.replay");
}

}  // namespace
}  // namespace engine
