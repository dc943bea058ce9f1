// A hash of what a scene holds: names, activation and quantised transforms of every object. Two
// runs with the same seed and input must give the same hash.
#pragma once

#include <cstdint>

namespace engine {

class Scene;
class SceneManager;

uint64_t HashScene(const Scene& scene, uint64_t seed = 1469598103934665603ull);
uint64_t HashScenes(SceneManager& scenes);

}  // namespace engine
