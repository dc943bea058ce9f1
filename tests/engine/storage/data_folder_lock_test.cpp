/*
 * Exercises an exclusive lock on a data folder: inside one process, against a forked child, and on
 * a folder that does not exist. The lock lives as long as the object holding it, moves with it,
 * and ends with that object or its process.
 */
#include "engine/storage/data_folder_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(DataFolderLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    testing_support::TempFolder dir;
    std::string message;
    auto first = DataFolderLock::Acquire(dir.path(), &message);
    ASSERT_TRUE(first.has_value()) << message;
    auto second = DataFolderLock::Acquire(dir.path(), &message);
    EXPECT_FALSE(second.has_value());
    EXPECT_NE(message.find("Another instance"), std::string::npos) << message;

    DataFolderLock moved = std::move(*first);
    first.reset();  // the moved-from object must not release the lock
    // The temporary results of these checks die with their statement, so a lock taken here would
    // not linger.
    EXPECT_FALSE(DataFolderLock::Acquire(dir.path()).has_value());
    { DataFolderLock released = std::move(moved); }
    EXPECT_TRUE(DataFolderLock::Acquire(dir.path()).has_value());
}

TEST(DataFolderLock, AKilledHolderLeavesNoStaleLock) {
    testing_support::TempFolder dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto lock = DataFolderLock::Acquire(dir.path());
        char c = lock ? 'y' : 'n';
        // The byte tells the parent that the attempt is over. _exit keeps the child out of the
        // test runner's exit handlers.
        if (::write(ready[1], &c, 1) != 1) ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    // Blocks until the child has reported, so the parent cannot try the lock first.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    std::string message;
    EXPECT_FALSE(DataFolderLock::Acquire(dir.path(), &message).has_value());
    EXPECT_FALSE(message.empty());
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // SIGKILL ran no destructor in the child, and waitpid has confirmed its end.
    EXPECT_TRUE(DataFolderLock::Acquire(dir.path()).has_value());
}

TEST(DataFolderLock, UnusableFolderGivesAClearMessage) {
    testing_support::TempFolder dir;
    std::string message;
    EXPECT_FALSE(DataFolderLock::Acquire(dir / "missing", &message).has_value());
    EXPECT_NE(message.find("missing"), std::string::npos) << message;
}

}  // namespace
}  // namespace engine
