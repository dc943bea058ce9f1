// The seeded random source. Draw conventions follow the game's rules: an integer draw in
// [a, b) excludes b, a real draw in [a, b] includes both ends.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    // Real in [a, b], both ends included.
    float Range(float a, float b);
    // Real in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    uint64_t NextU64();

  private:
    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace engine
