/*
 * Generates repeatable random numbers from a seed: Seed fills the four state words, NextU64
 * advances them, and both Range forms use up one draw.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The mixing is one-to-one and x differs at each step, so the words are distinct and cannot
    // all be zero, a state the generator would never leave.
    for (auto& s : s_)
        s = SplitMix(x);
}

// xoshiro256**: fast, small state, good statistical quality.
uint64_t Random::NextU64() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first, as b - a can overflow an int: -2000000000 to 2000000000 spans 4000000000.
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t(NextU64() % span));
}

float Random::Range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come out.
    float u = float(NextU64() >> 40) / float((1u << 24) - 1);
    return a + (b - a) * u;
}

}  // namespace engine
