// The developer switches: --autopilot turns the self-driving duelists on (and off when absent),
// --check-url takes only a plain http(s) address for the connectivity check.
#include <gtest/gtest.h>

#include "app/game_module.h"
#include "engine/app/command_line.h"
#include "game/ai/autopilot.h"
#include "game/services/connectivity_setting.h"

namespace parabola {
namespace {

// Fills only the extra map, which holds the game's own switches by name without their leading
// dashes.
engine::AppOptions Options(std::map<std::string, std::string> extra) {
    engine::AppOptions o;
    o.extra = std::move(extra);
    return o;
}

// GameFirstScene applies the switches as well as choosing the scene. The second call lacks the
// flag and must turn the autopilot off again, since the setting outlives a call.
TEST(DeveloperOptionsTest, AutopilotFollowsTheFlag) {
    EXPECT_TRUE(GameFirstScene(Options({{"duel", "ai_offline"}, {"autopilot", "1"}})));
    EXPECT_TRUE(AutopilotEnabled());
    EXPECT_TRUE(GameFirstScene(Options({{"duel", "ai_offline"}})));
    EXPECT_FALSE(AutopilotEnabled());
    bool listed = false;
    // Stays false both when the option is missing and when it is declared as taking a value.
    for (const auto& option : GameOptionSpecs())
        if (option.name == "autopilot") listed = !option.takesValue;
    EXPECT_TRUE(listed) << "--autopilot is a flag";
}

// Each refused address breaks one rule: a scheme other than http or https, no host, a space, a
// line break, or no scheme at all.
TEST(DeveloperOptionsTest, CheckUrlTakesOnlyPlainHttpAddresses) {
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {{"http://127.0.0.1:18931/", true},
                 {"https://example.test/ping", true},
                 {"file:///etc/passwd", false},
                 {"ftp://127.0.0.1/", false},
                 {"http://", false},
                 {"http://127.0.0.1/a b", false},
                 {"http://127.0.0.1/\r\nHost: x", false},
                 {"127.0.0.1", false}};
    for (const auto& c : cases) {
        // Sets a known good link first, so that a refused address can be seen to leave the earlier
        // one in place.
        ASSERT_TRUE(SetConnectivityLink("http://127.0.0.1:1/before"));
        EXPECT_EQ(SetConnectivityLink(c.url), c.accepted) << c.url;
        EXPECT_EQ(ConnectivityLink(), c.accepted ? c.url : "http://127.0.0.1:1/before") << c.url;
        // The same address given as a switch: a refused one yields no first scene at all.
        EXPECT_EQ(GameFirstScene(Options({{"check-url", c.url}})).has_value(), c.accepted) << c.url;
    }
}

}  // namespace
}  // namespace parabola
