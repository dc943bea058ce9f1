#include "engine/core/state_hash.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {
namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xFF;
        h *= 1099511628211ull;
    }
    return h;
}
// Quantised to 1/1000 of a unit so the hash does not hinge on the last float bit.
uint64_t Q(float v) {
    return uint64_t(int64_t(std::llround(double(v) * 1000.0)));
}
}  // namespace

uint64_t HashScene(const Scene& scene, uint64_t h) {
    for (auto& o : scene.objects()) {
        for (char c : o->name)
            h = Mix(h, uint8_t(c));
        h = Mix(h, o->activeInHierarchy());
        Vec2 p = o->transform.position();
        h = Mix(h, Q(p.x));
        h = Mix(h, Q(p.y));
        h = Mix(h, Q(o->transform.rotation()));
    }
    return h;
}

uint64_t HashScenes(SceneManager& scenes) {
    uint64_t h = 1469598103934665603ull;
    scenes.ForEachScene([&](Scene& s) { h = HashScene(s, h); });
    return h;
}

}  // namespace engine
