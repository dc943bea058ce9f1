// Kills a writing process at random moments and checks that the store file always loads,
// verifies and holds everything the writer had flushed before it died.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/storage/data_folder_lock.h"
#include "engine/storage/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

constexpr int kSlots = 16;

std::string TextFor(int32_t n) {
    // Varying lengths make the file grow and shrink between writes.
    return "value-" + std::to_string(n) + std::string(size_t(n % 97), '.');
}

// The child: continue from the stored counter, write a consistent set of values per step,
// flush, then report the step through the pipe. Never returns.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int reportFd) {
    auto lock = DataFolderLock::Acquire(folder);
    if (!lock) ::_exit(3);
    PreferenceStore store(folder);
    store.Load();
    for (int32_t n = store.GetInt("counter", 0) + 1;; ++n) {
        store.SetInt("counter", n);
        store.SetInt("slot" + std::to_string(n % kSlots), n);
        store.SetString("text", TextFor(n));
        store.SetFloat("half", float(n) * 0.5f);
        if (n % 50 == 0) store.DeleteKey("text");  // deletions must be durable too
        FlushKind kind = n % 40 == 0 ? FlushKind::Quit : FlushKind::EndOfFrame;
        if (!store.Flush(kind)) ::_exit(4);
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(5);
    }
}

// True when the loaded values are exactly those of one completed step.
bool Consistent(const PreferenceStore& store) {
    int32_t n = store.GetInt("counter", 0);
    if (n == 0) return !store.HasKey("text");
    if (n % 50 == 0 ? store.HasKey("text") : store.GetString("text") != TextFor(n)) return false;
    if (store.GetFloat("half", -1.0f) != float(n) * 0.5f) return false;
    for (int32_t i = std::max(1, n - kSlots + 1); i <= n; ++i) {
        if (store.GetInt("slot" + std::to_string(i % kSlots), -1) != i) return false;
    }
    return true;
}

// 200 rounds in the ordinary test run; scripts/reliability asks for more.
int Rounds() {
    const char* asked = std::getenv("PARABOLA_KILL_ROUNDS");
    int rounds = asked ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : 200;
}

TEST(PreferenceStoreKill, SigkillAtRandomMomentsNeverCorruptsOrLosesFlushedValues) {
    testing_support::TempFolder dir;
    const int rounds = Rounds();
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pauseMicros(0, 6000);
    int kills = 0, corrupt = 0, lost = 0;
    int32_t flushed = 0;  // highest step any writer reported as flushed

    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            WriteForever(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        int32_t step = 0;
        // Half the rounds wait for a first flush, so every writer gets somewhere; the others
        // may also die while loading or before their first flush.
        if (round % 2 == 0 && ::read(fds[0], &step, sizeof step) == sizeof step) {
            flushed = std::max(flushed, step);
        }
        ::usleep(useconds_t(pauseMicros(rng)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        ++kills;
        while (::read(fds[0], &step, sizeof step) == sizeof step)
            flushed = std::max(flushed, step);
        ::close(fds[0]);

        LogCapture log;  // a damaged file would log here; count it instead
        PreferenceStore store(dir.path());
        LoadOutcome outcome = store.Load();
        bool loaded = outcome == LoadOutcome::Loaded || (outcome == LoadOutcome::Fresh && !flushed);
        if (!loaded || !Consistent(store)) ++corrupt;
        if (store.GetInt("counter", 0) < flushed) ++lost;
    }
    std::printf("kills: %d, corrupt: %d, lost: %d (last flushed step %d)\n", kills, corrupt, lost,
                int(flushed));
    EXPECT_EQ(kills, rounds);
    EXPECT_EQ(corrupt, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_GE(flushed, rounds / 2) << "every other writer flushed at least once";
}

}  // namespace
}  // namespace engine
