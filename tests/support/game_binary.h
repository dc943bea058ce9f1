// Runs the game binary of the build under test (PARABOLA_TEST_BIN_DIR, set by ctest) with a
// fresh data folder, and captures its exit status and output.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

struct GameRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs a shell command line as it stands and returns what it wrote to standard output;
// *status is its exit status, or -1 when it did not exit normally.
std::string RunShell(const std::string& command, int* status);

// Where the binary is; nullopt outside ctest.
std::optional<std::filesystem::path> GameBinary();

// Runs the binary with the arguments (passed to the shell as they stand) and
// PARABOLA_DATA_DIR set to dataFolder.
GameRun RunGame(const std::string& arguments, const std::filesystem::path& dataFolder);

// Starts the binary the same way without waiting for it (its output is discarded): the
// process id, or -1 when it could not start. The caller ends it with KillGame.
int StartGame(const std::string& arguments, const std::filesystem::path& dataFolder);
// Sends SIGKILL to a process StartGame started and reaps it.
void KillGame(int pid);

}  // namespace testing_support
