#include "tests/support/game_binary.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace testing_support {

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
    const auto errFile = scratch / "stderr.txt";
    const std::string command = "PARABOLA_DATA_DIR='" + dataFolder.string() + "' '" +
                                binary->string() + "' " + arguments + " 2>'" + errFile.string() +
                                "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        run.out.append(buf, n);
    const int rc = pclose(pipe);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

}  // namespace testing_support
