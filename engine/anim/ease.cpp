/*
 * Turns a normalised time into progress along a chosen curve. EaseValue clamps the time, settles
 * both ends itself and then picks a formula, so the formulas only matter strictly between 0 and 1.
 * Most families are one "in" shape: "out" is that shape turned half round, and "in-out" joins a
 * half-size copy of each at the middle. Nothing here keeps state.
 */
#include "engine/anim/ease.h"

#include <cmath>

#include "engine/math/vec2.h"

namespace engine {
namespace {

// Plain repeated multiplication, enough for the small whole degrees used here; n = 0 would give 1.
float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

// The three shapes of a polynomial ease of degree n.
float PolyIn(float t, int n) {
    return Pow(t, n);
}
// The "in" curve turned half round: for n = 2, t = 0.5 gives 1 - 0.25 = 0.75.
float PolyOut(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
// Both halves give 0.5 at t = 0.5, so the curve has no jump. For n = 2, t = 0.25 gives 0.125 and t
// = 0.75 gives 0.875.
float PolyInOut(float t, int n) {
    return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n);
}

// Four parabolas, each shorter and shallower than the one before. n is d squared, which makes the
// first arc reach exactly 1 at t = 1 / d; the added constants make the later arcs meet at 1 as
// well. Changing one constant alone would break those joins.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Sets how far the back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// The in-out curve halves its height, so it needs a larger factor to dip by about the same 0.1.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplies the sine's argument, so one wave spans 3 units of 10t, or 0.3 of the whole time. The
// in-out version spans 4.5 units of 20t, or 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticPeriodInOut = 2.0f * kPi / 4.5f;

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    // The curves below are exact at the ends for most eases, but exp and sin leave tiny
    // remainders; callers rely on reaching the target exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return PolyIn(t, 2);
        case Ease::OutQuad:
            return PolyOut(t, 2);
        case Ease::InOutQuad:
            return PolyInOut(t, 2);
        case Ease::InCubic:
            return PolyIn(t, 3);
        case Ease::OutCubic:
            return PolyOut(t, 3);
        case Ease::InOutCubic:
            return PolyInOut(t, 3);
        case Ease::InQuart:
            return PolyIn(t, 4);
        case Ease::OutQuart:
            return PolyOut(t, 4);
        case Ease::InOutQuart:
            return PolyInOut(t, 4);
        case Ease::InQuint:
            return PolyIn(t, 5);
        case Ease::OutQuint:
            return PolyOut(t, 5);
        case Ease::InOutQuint:
            return PolyInOut(t, 5);
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            // Measured back from the end, u runs from -1 to 0, which makes this InBack turned half
            // round.
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) *
                   std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        // The 0.75 shift is a quarter wave, so the sine starts at -1 and cancels the added 1 at t
        // = 0.
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) +
                   1.0f;
        case Ease::InOutElastic:
            if (t < 0.5f)
                return -0.5f * std::pow(2.0f, 20.0f * t - 10.0f) *
                       std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut);
            return 0.5f * std::pow(2.0f, -20.0f * t + 10.0f) *
                       std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut) +
                   1.0f;
        case Ease::InBounce:
            return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + BounceOut(2.0f * t - 1.0f));
        // The check for t >= 1 above supplies the final jump to 1.
        case Ease::Step:
            return 0.0f;
    }
    // Reached only by a value that is not an enumerator, which then acts as Linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    // Indexed by the enum's value, so the names must stay in the enum's order; a new ease needs
    // its name at the same place.
    static constexpr std::string_view kNames[] = {
        "Linear",       "InQuad",   "OutQuad",   "InOutQuad",   "InCubic",   "OutCubic",
        "InOutCubic",   "InQuart",  "OutQuart",  "InOutQuart",  "InQuint",   "OutQuint",
        "InOutQuint",   "InSine",   "OutSine",   "InOutSine",   "InExpo",    "OutExpo",
        "InOutExpo",    "InBack",   "OutBack",   "InOutBack",   "InElastic", "OutElastic",
        "InOutElastic", "InBounce", "OutBounce", "InOutBounce", "Step"};
    auto i = static_cast<size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace engine
