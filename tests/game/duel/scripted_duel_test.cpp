// A whole friends duel played from a committed input file: drags in world units, alternating
// between the two duelists, until one of them is defeated and the match end is requested.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_script.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer2d.h"
#include "game/foundation/event_manager_ingame.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

class ScriptedDuelTest : public DuelTest {
  protected:
    // Replays the script frame by frame, as a headless run does, until the end is requested.
    void Play(const engine::InputScript& script, int maxFrames) {
        auto* bus = EventManagerIngame::instance;
        bus->RequestEndGame.Add(this, 1, [this](bool, int w) {
            if (winner < 0) winner = w;
        });
        bus->SendHitPlayer.Add(this, 2, [this](int id, WeaponController*, int) {
            ends.push_back("hit by " + std::to_string(id));
        });
        bus->SendHitPlatform.Add(this, 3,
                                 [this](int id) { ends.push_back("miss by " + std::to_string(id)); });
        bus->SendJustFire.Add(this, 4, [this](int) { ++fired; });
        for (int frame = 1; frame < maxFrames && winner < 0; ++frame) {
            engine.input.BeginFrame();
            script.Apply(frame, engine.input, [this](engine::Vec2 w) {
                engine::CameraComponent* cam = engine::RenderSystem::FindMainCamera(engine.scenes());
                return cam ? cam->camera.WorldToScreen(w) : w;
            });
            Step();
        }
    }
    int winner = -1;
    int fired = 0;
    std::vector<std::string> ends;
};

TEST_F(ScriptedDuelTest, FriendsDuelFromTheInputFileEndsWithTheLeftDuelistWinning) {
    std::string error;
    auto script = engine::InputScript::Load(
        (std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." / "tests/game/duel/data/friends_duel.input").string(), &error);
    ASSERT_TRUE(script.has_value()) << error;
    records.SetInt(match_keys::kNumberWin, 9);
    StartDuel(TYPE_MODE::FRIENDS, 1, 2);
    Play(*script, 60 * 120);
    for (const std::string& e : ends) std::printf("%s\n", e.c_str());
    ASSERT_EQ(winner, 0);
    EXPECT_EQ(Player(1)->parameterPlayer.hp, 0.0f);
    EXPECT_GT(Player(0)->parameterPlayer.hp, 0.0f);
    // Every shot ended exactly once, and the loser took enough hits to fall.
    EXPECT_EQ(static_cast<int>(ends.size()), fired);
    EXPECT_GE(fired, 5);
    EXPECT_LE(fired, 14);
}

}  // namespace
}  // namespace parabola::testing
