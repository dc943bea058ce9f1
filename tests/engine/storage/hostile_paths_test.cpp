// Whatever another program plants at the store's names, the game neither hangs nor writes
// through it: a FIFO or a folder is refused with one clear line, a link at the temporary name
// is replaced, never followed.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/io/atomic_file.h"
#include "engine/storage/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PlantCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
};

const PlantCase kNonRegular[] = {
    {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    {"link_to_a_fifo",
     [](const std::filesystem::path& p) {
         auto fifo = p.parent_path() / "elsewhere";
         ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
         std::filesystem::create_symlink(fifo, p);
     }},
};

class HostileStoreFile : public ::testing::TestWithParam<PlantCase> {};

TEST_P(HostileStoreFile, ANonRegularStoreFileIsRefusedWithOneLineNotWaitedOn) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    GetParam().plant(store.FilePath());
    LogCapture log;
    // A blocking open of a FIFO without a writer never returns: reaching the next line
    // at all is the first half of the check.
    EXPECT_EQ(store.Load(), LoadOutcome::ResetToDefaults);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
    store.SetInt("coins", 3);
    EXPECT_TRUE(store.Flush(FlushKind::Quit));
    PreferenceStore again(dir.path());
    EXPECT_EQ(again.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(again.GetInt("coins"), 3);
}

INSTANTIATE_TEST_SUITE_P(Planted, HostileStoreFile, ::testing::ValuesIn(kNonRegular),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostilePaths, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    TempFolder dir;
    auto victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    auto target = dir / "prefs.dat";
    std::filesystem::create_symlink(victim, dir / "prefs.dat.tmp");

    EXPECT_EQ(ReplaceFileAtomically(target, {'n', 'e', 'w'}, true), "");
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(target));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "prefs.dat.tmp")));
}

TEST(HostilePaths, ALeftoverTemporaryFileFromAKilledWriteIsReplaced) {
    TempFolder dir;
    std::ofstream(dir / "prefs.dat.tmp") << "half a write from a killed process, longer than new";
    EXPECT_EQ(ReplaceFileAtomically(dir / "prefs.dat", {'o', 'k'}, false), "");
    EXPECT_EQ(ReadText(dir / "prefs.dat"), "ok");
}

TEST(HostilePaths, AStoreFileThatIsALinkIsReplacedNotWrittenThrough) {
    TempFolder dir;
    auto victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_symlink(victim, dir / "prefs.dat");
    EXPECT_EQ(ReplaceFileAtomically(dir / "prefs.dat", {'x'}, false), "");
    EXPECT_EQ(ReadText(victim), "keep me");
}

}  // namespace
}  // namespace engine
