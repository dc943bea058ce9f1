// A change must be on disk once its frame has ended, even if the game is killed straight after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/storage/preference_store.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/user_profile_controller.h"
#include "tests/game/profile/profile_fixture.h"

namespace parabola {
namespace {

// In the child: set up a profile, change it, end the frame, tell the parent, wait to be killed.
[[noreturn]] void RunChild(const std::filesystem::path& folder, int signalFd) {
    engine::PreferenceStoreOptions options;
    options.syncInterval = std::chrono::hours(1);  // the frame's flush writes; it does not sync
    engine::PreferenceStore store(folder, options);
    store.Load();
    UserProfileController profile;
    profile.Init(ProfileLinks{PlayerPrefManager(store), nullptr, nullptr});
    bool ok = profile.UpdateCoin(1200) && profile.BuyCharacterWithCoin(4, 500);
    ok = store.Flush(engine::FlushKind::EndOfFrame) && ok;
    char byte = ok ? 'y' : 'n';
    if (write(signalFd, &byte, 1) != 1) _exit(3);
    for (;;)
        pause();
}

TEST(ProfileKillTest, CoinChangeSurvivesASigkillRightAfterItsFrame) {
    testing::TempFolder folder;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        RunChild(folder.path(), fds[1]);
    }
    close(fds[1]);
    char byte = 0;
    ssize_t got = read(fds[0], &byte, 1);
    close(fds[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child died before its frame ended";
    ASSERT_EQ(byte, 'y') << "the child's changes were refused";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    engine::PreferenceStore reopened(folder.path());
    EXPECT_EQ(reopened.Load(), engine::LoadOutcome::Loaded);
    UserProfileController profile;
    profile.Init(ProfileLinks{PlayerPrefManager(reopened), nullptr, nullptr});
    EXPECT_EQ(profile.GetCoin(), 700);
    EXPECT_TRUE(profile.IsHaveThisCharacter(4)) << "paid for, so it must be owned";
    EXPECT_EQ(reopened.GetInt("keyDataUserCOIN"), 700);
}

}  // namespace
}  // namespace parabola
