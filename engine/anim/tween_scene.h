// Tweens in a scene: one runner per scene, ticked after LateUpdate with the frame's game and
// real time, so game-time tweens stop while paused and real-time ones do not. A tween made
// with OwnedBy(object) dies with that object.
#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace engine {

class Object;

class TweenScene : public SceneSystem {
  public:
    static TweenRunner& Of(Scene& scene);
    // The scene's runner if it has one yet (null: no tween was ever started there).
    static TweenRunner* Find(Scene& scene);
    void PostUpdate(const Time& time) override;
    TweenRunner runner;
};

// Options that tie a tween to an object's life (and to it as owner, for KillAll).
TweenOptions OwnedBy(Object* object, TweenOptions options = {});

}  // namespace engine
