// The lobby's random mood for a hero: only the six moods, each drawn about equally often, the
// same sequence for the same seed, and a hero's own names returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/profile/character_data_anim.h"

namespace parabola {
namespace {

TEST(CharacterDataAnim, DrawsTheSixMoodsEvenlyAndNeverTheMenuIdles) {
    const CharacterDataAnim anim;
    engine::Random random(11);
    std::map<std::string, int> seen;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i)
        ++seen[anim.GetRandomAnim(random)];
    const std::set<std::string> moods = {"idle_laugh", "idle_laugh_2", "idle_fear",
                                         "idle",       "idle_angry",   "victory"};
    ASSERT_EQ(seen.size(), moods.size());
    for (const auto& [name, count] : seen) {
        EXPECT_TRUE(moods.count(name)) << name;
        // One in six, give or take well over three standard deviations (about 29 draws).
        EXPECT_NEAR(count, kDraws / 6, 120) << name;
    }
}

TEST(CharacterDataAnim, TheSameSeedGivesTheSameMoods) {
    CharacterDataAnim anim;
    anim.victory = "cheer";  // a hero's own name for a mood is what comes back
    engine::Random a(5), b(5);
    std::vector<std::string> first, second;
    for (int i = 0; i < 50; ++i) {
        first.push_back(anim.GetRandomAnim(a));
        second.push_back(anim.GetRandomAnim(b));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(std::find(first.begin(), first.end(), "cheer"), first.end());
    EXPECT_EQ(std::find(first.begin(), first.end(), "victory"), first.end());
}

}  // namespace
}  // namespace parabola
