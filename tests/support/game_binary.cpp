/*
 * Runs shell commands and the game binary as child processes and turns their wait status into a
 * plain exit code. RunShell and RunGame block on a pipe until the child ends, while StartGame
 * forks and hands back a process id that KillGame must later reap. Both game launchers get the
 * path from GameBinary and give up with -1 when it has none.
 */
#include "tests/support/game_binary.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace testing_support {

std::string RunShell(const std::string& command, int* status) {
    std::string out;
    *status = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe))
        out += buf;
    // pclose waits for the shell, so the status is final: exit 3 gives 3, a shell ended by a
    // signal gives -1.
    const int rc = pclose(pipe);
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

std::optional<std::filesystem::path> GameBinary() {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) return std::nullopt;
    return std::filesystem::path(bin) / "parabola";
}

GameRun RunGame(const std::string& arguments, const std::filesystem::path& dataFolder) {
    GameRun run;
    auto binary = GameBinary();
    if (!binary) return run;
    TempFolder scratch;
    // The pipe carries standard output alone, so standard error goes through a file that
    // disappears with scratch on return.
    const auto errFile = scratch / "stderr.txt";
    const std::string command = "PARABOLA_DATA_DIR='" + dataFolder.string() + "' '" +
                                binary->string() + "' " + arguments + " 2>'" + errFile.string() +
                                "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[512];
    size_t n;
    // Appending by count keeps zero bytes in the output.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        run.out.append(buf, n);
    const int rc = pclose(pipe);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

int StartGame(const std::string& arguments, const std::filesystem::path& dataFolder) {
    auto binary = GameBinary();
    if (!binary) return -1;
    // exec, so the process id is the game's own and a kill reaches it.
    const std::string command = "exec env PARABOLA_DATA_DIR='" + dataFolder.string() + "' '" +
                                binary->string() + "' " + arguments + " >/dev/null 2>&1";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell could not be run; _exit skips the exit handlers copied from
        // the test process.
        _exit(127);
    }
    return pid > 0 ? int(pid) : -1;
}

void KillGame(int pid) {
    // StartGame's -1 may be passed here; given to kill, it would signal every process the user may
    // signal.
    if (pid <= 0) return;
    kill(pid_t(pid), SIGKILL);
    int status = 0;
    waitpid(pid_t(pid), &status, 0);
}

}  // namespace testing_support
