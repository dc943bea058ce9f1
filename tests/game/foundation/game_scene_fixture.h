// A headless engine with the game's scenes registered and the shipped catalogues installed.
#pragma once

#include <string>
#include <string_view>

#include "app/game_module.h"
#include "game/hub/game_catalogues.h"
#include "game/profile/content_paths.h"
#include "tests/support/engine_fixture.h"

namespace parabola::testing {

class GameSceneTest : public engine::testing::EngineTest {
  protected:
    GameSceneTest() {
        if (!GameCatalogues::Current()) {
            auto error = LoadGameCatalogues(CatalogueDirectory());
            EXPECT_FALSE(error.has_value()) << *error;
        }
        RegisterGameScenes(engine.scenes());
    }

    // Loads a scene now, as the end of a frame would.
    void Load(std::string_view name) {
        ASSERT_TRUE(engine.scenes().LoadScene(std::string(name)));
        engine.scenes().ApplyPendingLoad();
    }
    const std::string& ActiveScene() { return engine.scenes().active().name(); }
};

}  // namespace parabola::testing
