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
        for (char c : o->name) {
            h ^= uint8_t(c);
            h *= 1099511628211ull;
        }
        h = Mix(h, o->activeInHierarchy());
        // The local placement: the world one follows from it and the parents (hashed too),
        // and it costs no walk up the tree per object.
        const Transform& t = o->transform;
        h = Mix(h, Q(t.localPosition.x));
        h = Mix(h, Q(t.localPosition.y));
        h = Mix(h, Q(t.localRotation));
    }
    return h;
}

uint64_t HashScenes(SceneManager& scenes) {
    uint64_t h = 1469598103934665603ull;
    scenes.ForEachScene([&](Scene& s) { h = HashScene(s, h); });
    return h;
}

}  // namespace engine
