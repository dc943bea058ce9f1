#include "engine/anim/tween_scene.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using TweenSceneTest = testing::EngineTest;

TEST_F(TweenSceneTest, SceneTweensFollowGameTimeAndDieWithTheirObject) {
    Object* o = Make("mover");
    float value = 0.0f, real = 0.0f;
    auto& tweens = TweenScene::Of(scene());
    tweens.Value([&](float v) { value = v; }, 0.0f, 10.0f, 1.0f, OwnedBy(o));
    TweenOptions realTime = OwnedBy(o);
    realTime.time = TweenTime::Real;
    tweens.Value([&](float v) { real = v; }, 0.0f, 10.0f, 1.0f, realTime);

    engine.time.timeScale = 0.0f;
    Step(30);
    EXPECT_EQ(value, 0.0f);  // paused: game-time tweens hold
    EXPECT_GT(real, 0.0f);
    engine.time.timeScale = 1.0f;
    Step(10);
    EXPECT_GT(value, 0.0f);
    scene().Destroy(o);
    Step();  // destruction happens at the end of this frame
    float before = value;
    Step(30);
    EXPECT_EQ(value, before);  // the owner died: the tween no longer touches its target
}

}  // namespace
}  // namespace engine
