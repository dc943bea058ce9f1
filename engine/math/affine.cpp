#include "engine/math/affine.h"

namespace engine {

Affine2 Affine2::FromTRS(Vec2 t, float degrees, Vec2 scale, bool mirrorX) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Affine2 m{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, t.x, t.y};
    if (mirrorX) {
        // A half turn about the vertical axis, applied after the in-plane rotation.
        m.a = -m.a;
        m.c = -m.c;
    }
    return m;
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
