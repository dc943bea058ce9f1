// The lab binary end to end on small runs: three shards merged give the very bytes of one run,
// a run stopped with Ctrl-C keeps its finished duels and goes on to the same result, and the
// command line printed for a duel plays that duel alone to the end the lab recorded.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "lab/lab_records.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

namespace fs = std::filesystem;

// The tests start the built lab program as a separate process, then judge it by its exit status,
// its printed text and the files it leaves. Most runs go through a shell helper that waits for the
// end; the interrupted one is forked directly so that its process can be signalled. Every run
// writes to its own folder under one temporary directory, and results are compared as whole files,
// so a difference in order or rounding counts as a failure. A missing file reads as empty text, so
// a comparison needs some other sign that the file exists.
std::string ReadText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class LabRun : public testing::Test {
  protected:
    // A skip in SetUp also keeps the test body from running, so the bodies can rely on lab_ being
    // set.
    void SetUp() override {
        const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
        if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
        lab_ = fs::path(bin) / "parabola-lab";
    }
    // Runs the lab with the arguments; its standard output, the status in *status.
    std::string Lab(const std::string& args, int* status) {
        // Standard error is folded into the returned text so that refusals can be searched for in
        // the same string as normal output.
        return testing_support::RunShell("'" + lab_.string() + "' " + args + " 2>&1", status);
    }
    // Quoted for the shell only. Code that opens files itself must build the path from dir_, as
    // DuelLines does.
    std::string Out(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }
    size_t DuelLines(const std::string& name) const {
        const std::string text = ReadText(dir_ / name / "duels.csv");
        // Counts finished lines, the header among them. A line still being written has no newline
        // and is not counted, and a missing file gives 0.
        return size_t(std::count(text.begin(), text.end(), '\n'));
    }

    fs::path lab_;
    testing_support::TempFolder dir_;
};

TEST_F(LabRun, ThreeShardsMergedGiveTheBytesOfOneRun) {
    int status = -1;
    // Two heroes make four ordered pairs, so this run has four duels, and three shards hold 2, 1
    // and 1 of them.
    const std::string run = "--heroes 4,17 --duels-per-pair 1 --jobs 2 ";
    std::string out = Lab(run + "--out " + Out("whole"), &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("most lopsided pairs"), std::string::npos) << out;
    for (int k = 1; k <= 3; ++k) {
        out = Lab(run + "--shard " + std::to_string(k) + "/3 --out " + Out("s" + std::to_string(k)),
                  &status);
        ASSERT_EQ(status, 0) << out;
        EXPECT_NE(out.find("shard " + std::to_string(k) + "/3"), std::string::npos) << out;
        // A shard knows only part of the duels, so it must not leave a matrix that looks like a
        // full result.
        EXPECT_FALSE(fs::exists(dir_ / ("s" + std::to_string(k)) / "matrix.csv"));
    }
    // Two shards alone are refused, naming what is missing.
    out = Lab("--merge " + Out("s1") + " " + Out("s3") + " --out " + Out("part"), &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("3 of the run's 4 duels (1 missing"), std::string::npos) << out;
    // The shards are named out of order on purpose: the merged files must follow the schedule and
    // not the command line.
    out =
        Lab("--merge " + Out("s3") + " " + Out("s1") + " " + Out("s2") + " --out " + Out("merged"),
            &status);
    ASSERT_EQ(status, 0) << out;
    for (const char* file : {"matrix.csv", "matrix.png", "duels.csv", "summary.txt", "lab.txt"}) {
        SCOPED_TRACE(file);
        const std::string whole = ReadText(dir_ / "whole" / file);
        // Without this, two missing files would both read as empty and count as equal.
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(whole, ReadText(dir_ / "merged" / file));
    }
    const std::string matrix = ReadText(dir_ / "whole" / "matrix.csv");
    EXPECT_EQ(matrix.substr(0, matrix.find('\n')),
              "hero,opponent,games,wins,losses,mean_turns,mean_game_seconds,mean_damage_per_hit");
    // The header and one row for each of the four ordered pairs.
    EXPECT_EQ(std::count(matrix.begin(), matrix.end(), '\n'), 5) << matrix;

    // A shard of another run does not join.
    out =
        Lab("--heroes 4,17 --duels-per-pair 1 --seed 2 --shard 2/3 --out " + Out("other"), &status);
    // The run with seed 2 is itself fine and completes. It is refused only at the merge, with
    // status 2, where missing duels gave status 1.
    ASSERT_EQ(status, 0) << out;
    out = Lab(
        "--merge " + Out("s1") + " " + Out("other") + " " + Out("s3") + " --out " + Out("mixed"),
        &status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("only shards of one run join"), std::string::npos) << out;
}

TEST_F(LabRun, AStoppedRunKeepsItsDuelsAndGoesOnToTheSameResult) {
    int status = -1;
    const std::string run = "--heroes 2,9 --duels-per-pair 3 --jobs 3 --out ";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child turns into the lab itself, with no shell between, so the signal sent to pid
        // reaches the lab. If that fails, _exit ends the child before it can go on as a second
        // copy of the tests.
        const std::string out = (dir_ / "stopped").string(), log = (dir_ / "first.txt").string();
        ::freopen(log.c_str(), "w", stdout);
        ::execl(lab_.c_str(), lab_.c_str(), "--heroes", "2,9", "--duels-per-pair", "3", "--jobs",
                "1", "--out", out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    // Ctrl-C once a few duels are in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Four lines are the header and three duels. The deadline keeps a lab that writes nothing from
    // blocking the test forever.
    while (DuelLines("stopped") < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGINT);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    // The lab must catch the signal and exit on its own; being killed by it would fail here. The
    // status 130 is the usual 128 plus 2 for SIGINT.
    ASSERT_TRUE(WIFEXITED(raw));
    const std::string first = ReadText(dir_ / "first.txt");
    ASSERT_EQ(WEXITSTATUS(raw), 130) << first;
    EXPECT_NE(first.find("the same command goes on from there"), std::string::npos) << first;
    // The header is taken off, which leaves the number of finished duels out of 2 x 2 x 3 = 12.
    const size_t kept = DuelLines("stopped") - 1;
    EXPECT_GE(kept, 3u);
    EXPECT_LT(kept, 12u) << "stopped before the end";
    EXPECT_FALSE(fs::exists(dir_ / "stopped" / "matrix.csv"));
    // As if the stop had come in the middle of writing a line: that line is dropped.
    std::ofstream(dir_ / "stopped" / "duels.csv", std::ios::app) << "9,9,2,12345,her";

    std::string out = Lab(run + Out("stopped"), &status);
    ASSERT_EQ(status, 0) << out;
    // Only whole lines count as played. If 4 were kept, 8 remain, and the cut duel is among those
    // played again.
    EXPECT_NE(out.find(std::to_string(12 - kept) + " to play"), std::string::npos) << out;
    // The same run without a stop, in a fresh folder, is the standard for the comparison. The
    // stopped run began with one job and went on with three, so the number of jobs must not show
    // either.
    out = Lab(run + Out("straight"), &status);
    ASSERT_EQ(status, 0) << out;
    for (const char* file : {"matrix.csv", "duels.csv", "matrix.png"})
        EXPECT_EQ(ReadText(dir_ / "stopped" / file), ReadText(dir_ / "straight" / file)) << file;

    // Another run's settings in the same folder are refused.
    out = Lab("--heroes 2,9 --duels-per-pair 5 --out " + Out("stopped"), &status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("choose another --out"), std::string::npos) << out;
}

TEST_F(LabRun, ThePrintedCommandPlaysTheDuelAloneToTheRecordedEnd) {
    int status = -1;
    std::string out = Lab("--heroes 6,13 --duels-per-pair 2 --jobs 2 --out " + Out("run"), &status);
    ASSERT_EQ(status, 0) << out;
    std::vector<LabOutcome> duels;
    std::string why;
    ASSERT_TRUE(ReadLabOutcomes(dir_ / "run" / "duels.csv", duels, nullptr, &why)) << why;
    // With two duels a pair, position 2 is 6 against 13 with index 0, where the hero starts, and
    // position 5 is 13 against 6 with index 1, where the opponent does.
    ASSERT_EQ(duels.size(), 8u);
    // One where the hero shoots first and one where the opponent does.
    for (const LabOutcome& d : {duels[2], duels[5]}) {
        const std::string name = std::to_string(d.duel.hero) + "," +
                                 std::to_string(d.duel.opponent) + "," +
                                 std::to_string(d.duel.index);
        SCOPED_TRACE(name);
        out = Lab("--show-duel " + name + " --out " + Out("run"), &status);
        ASSERT_EQ(status, 0) << out;
        EXPECT_NE(out.find("in " + (dir_ / "run").string() + ": " + LabOutcomeLine(d)),
                  std::string::npos)
            << out;
        // The first line of output repeats the recorded result and the second is the command, so
        // the text between the first two newlines is taken.
        const size_t at = out.find('\n') + 1;
        const std::string command = out.substr(at, out.find('\n', at) - at);
        ASSERT_NE(command.find("--duel friends --autopilot"), std::string::npos) << out;
        // A fresh data folder for each replay, so nothing saved by an earlier one can change the
        // duel.
        testing_support::TempFolder data;
        const std::string played = testing_support::RunShell(
            "PARABOLA_DATA_DIR='" + data.path().string() + "' " + command + " 2>/dev/null",
            &status);
        EXPECT_EQ(status, 0) << played;
        // The game numbers the duelists by who shoots first.
        const bool heroFirst = d.duel.index % 2 == 0;
        // Number 0 is whoever shot first. If the opponent won a duel of index 1, both sides of the
        // comparison are false, so they are equal and the winner is 0.
        const int winner = (d.winner == LabWinner::Hero) == heroFirst ? 0 : 1;
        // The space after the turns closes the number, so that 17 does not also match 170.
        EXPECT_NE(played.find("match ended: winner " + std::to_string(winner) + " turns " +
                              std::to_string(d.turns) + " "),
                  std::string::npos)
            << played;
    }
}

}  // namespace
}  // namespace parabola
