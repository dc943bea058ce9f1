/*
 * Feeds argument lists to ParseCommandLine and checks both outcomes: a filled AppOptions, or an
 * empty result with an error text. Parse adds what a real command line would have and declares two
 * game options beside the engine's own, so both kinds pass through the same parser.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::optional<AppOptions> Parse(std::vector<const char*> args, std::string* error = nullptr) {
    // The first argument is the program's name, which the parser does not read as an option.
    args.insert(args.begin(), "parabola");
    // duel takes a value and autopilot stands alone, so "--duel" with nothing after it is an
    // error.
    std::vector<OptionSpec> game = {{"duel", true, ""}, {"autopilot", false, ""}};
    return ParseCommandLine(int(args.size()), args.data(), game, error);
}

TEST(CommandLine, ReadsEngineAndGameOptions) {
    auto o = Parse({"--headless", "--frames", "120", "--screenshot", "60:out.png", "--screenshot",
                    "90:b.png", "--seed", "11", "--window", "720x1280", "--duel", "friends",
                    "--autopilot"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0].first, 60);
    EXPECT_EQ(o->screenshots[0].second, "out.png");
    EXPECT_EQ(o->seed, 11u);
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->Get("duel"), "friends");
    EXPECT_TRUE(o->Has("autopilot"));
}

TEST(CommandLine, RejectsMalformedValues) {
    // Some of these are well formed but out of range, such as a zero time step or a 10x10 window.
    const std::vector<std::vector<const char*>> bad = {{"--frames", "ten"},
                                                       {"--frames"},
                                                       {"--dt", "0"},
                                                       {"--screenshot", "60"},
                                                       {"--window", "10x10"},
                                                       {"--window", "big"},
                                                       {"--nonsense"},
                                                       {"--duel"},
                                                       {"stray"}};
    for (auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << args[0];
        // A refusal must also say why.
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine
