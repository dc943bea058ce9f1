// A 2D affine transform: a 2x2 linear part (a c / b d) and a translation. Used for object
// transforms, including the mirrored ones that negative scale or a half turn about y give.
#pragma once

#include "engine/math/vec2.h"

namespace engine {

struct Affine2 {
    // Columns: the images of the x and y axes.
    float a = 1.0f, b = 0.0f;  // x axis
    float c = 0.0f, d = 1.0f;  // y axis
    float tx = 0.0f, ty = 0.0f;

    static Affine2 Identity() { return {}; }
    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 FromTRS(Vec2 t, float degrees, Vec2 scale, bool mirrorX = false);

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr Vec2 translation() const { return {tx, ty}; }
    Affine2 Inverse() const;

    // this * o: apply o first, then this.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

}  // namespace engine
