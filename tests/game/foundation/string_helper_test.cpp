/*
 * Pins the lobby titles shown for each game mode and the exact text of the tag and analytics
 * constants, so a change to one of these strings must be made here as well. A listed mode without
 * a title and a number outside the enum both give an empty string.
 */
#include "game/foundation/string_helper.h"

#include <gtest/gtest.h>

namespace parabola {
namespace {

TEST(StringHelper, LobbyTitlesByMode) {
    const std::pair<TYPE_MODE, const char*> cases[] = {
        {TYPE_MODE::BIRDS, "Birds Hunt"},     {TYPE_MODE::AI_OFFLINE, "PLAY"},
        {TYPE_MODE::AI_ONLINE, "Online PvP"}, {TYPE_MODE::TOURNAMENT, "Tournaments"},
        {TYPE_MODE::FRIENDS, "Vs Friend"},    {TYPE_MODE::APPLE, "Apple Shooting"},
        {TYPE_MODE::TRY_HEROES, ""},
    };
    for (auto [mode, title] : cases) {
        // The number after the check names the failing mode, since all modes share this line.
        EXPECT_EQ(StringHelper::LobbyModeTitle(int(mode)), title) << int(mode);
    }
    EXPECT_EQ(StringHelper::LobbyModeTitle(-1), "");
}

TEST(StringHelper, TagsAndAnalyticsNames) {
    EXPECT_EQ(StringHelper::TAG_PLAYER, "Player");
    EXPECT_EQ(StringHelper::TAG_FLATFROM, "FlatFrom");
    EXPECT_EQ(StringHelper::TAG_BIRD, "Bird");
    EXPECT_EQ(StringHelper::ANALYTICS_SCENE_START, "joinStartScene");
    EXPECT_EQ(StringHelper::ANALYTICS_EVENT_MODE, "joinMode");
    EXPECT_EQ(StringHelper::ANALYTICS_PLAY_FIREND, "playFriend");
    EXPECT_EQ(StringHelper::ANALYTICS_WIN_ONLLINE, "ResultWinOnLine");
    EXPECT_EQ(StringHelper::ANALYTICS_LOSE_TUORNAMENT, "ResultLoseTournament");
}

}  // namespace
}  // namespace parabola
