// RGBA colour, 8 bits a channel.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
    // 0xRRGGBB with an optional alpha.
    static constexpr Color Hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
    constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    // Multiplies alpha by f in [0, 1].
    constexpr Color Faded(float f) const {
        float v = a * (f < 0 ? 0 : (f > 1 ? 1 : f));
        return {r, g, b, uint8_t(v + 0.5f)};
    }
};

constexpr Color LerpColor(Color x, Color y, float t) {
    auto mix = [t](uint8_t p, uint8_t q) { return uint8_t(p + (q - p) * t + 0.5f); };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

}  // namespace engine
