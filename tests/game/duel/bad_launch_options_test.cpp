// A launch option the game cannot use is named in one line and the run fails, and so does a
// run whose screenshot cannot be written.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::RunGame;
using testing_support::TempFolder;

// Runs the game binary headless with command lines it must refuse, then reads its exit status and
// error output. Each run gets a temporary data folder, so no saved state carries over. Both tests
// are skipped when the binary's location is not known.
TEST(BadLaunchOptions, EachIsOneClearLineAndAFailureStatus) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    struct Case {
        const char* arguments;
        const char* named;  // the option the line must name
    };
    // Hero numbers 0 and 22 fall outside the accepted range, and 3x shows that a leading digit is
    // not enough. For the scene, the line must name the value instead of the option.
    const Case cases[] = {
        {"--check-url ftp://example.org/", "--check-url"},
        {"--check-url http://", "--check-url"},
        {"--check-url 'https://a b/'", "--check-url"},
        {"--duel sideways", "--duel"},
        {"--duel friends --hero 0", "--hero"},
        {"--duel friends --hero 22", "--hero"},
        {"--duel friends --hero 3x", "--hero"},
        {"--duel friends --opponent ''", "--opponent"},
        {"--duel friends --opponent -1", "--opponent"},
        {"--scene nowhere", "nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        TempFolder data;
        auto run = RunGame(std::string("--headless --frames 5 ") + c.arguments, data.path());
        EXPECT_NE(run.status, 0);
        // Exactly one newline: a second message or a usage text would fail.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

TEST(BadLaunchOptions, AScreenshotThatCannotBeWrittenFailsTheRun) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    TempFolder data;
    // The good run comes first, so the later failure can be put down to the missing folder and not
    // to the option. The quotes keep paths with spaces in one piece.
    auto ok = RunGame("--headless --frames 4 --screenshot 2:'" + (data / "shot.png").string() + "'",
                      data.path());
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_TRUE(std::filesystem::exists(data / "shot.png"));

    auto bad = RunGame("--headless --frames 4 --screenshot 2:'" +
                           (data / "no such folder" / "shot.png").string() + "'",
                       data.path());
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("could not save screenshot"), std::string::npos) << bad.err;
}

}  // namespace
