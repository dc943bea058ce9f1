/*
 * Puts a TweenRunner in a scene on first request, feeds it both frame times, and ties tweens to an
 * object through a token kept in a component on it.
 */
#include "engine/anim/tween_scene.h"

#include "engine/core/object.h"

namespace engine {
namespace {
// Holds the token whose expiry tells the runner that the object is gone.
class TweenLifetime : public Component {
  public:
    std::shared_ptr<const void> token = std::make_shared<int>(0);
};
}  // namespace

TweenRunner& TweenScene::Of(Scene& scene) {
    if (auto* t = scene.GetSystem<TweenScene>()) return t->runner;
    return scene.AddSystem<TweenScene>().runner;
}

TweenRunner* TweenScene::Find(Scene& scene) {
    auto* t = scene.GetSystem<TweenScene>();
    return t ? &t->runner : nullptr;
}

void TweenScene::PostUpdate(const Time& time) {
    runner.Tick(time.deltaTime, time.unscaledDeltaTime);
}

TweenOptions OwnedBy(Object* object, TweenOptions options) {
    // Later calls reuse the object's one token. The options hold it weakly, so a pending tween
    // never keeps it alive; an owner or lifetime passed in is overwritten.
    auto* life = object->GetComponent<TweenLifetime>();
    if (!life) life = object->AddComponent<TweenLifetime>();
    options.owner = object;
    options.lifetime = life->token;
    return options;
}

}  // namespace engine
