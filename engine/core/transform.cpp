/*
 * Derives world values on demand by multiplying local matrices up the parent chain; nothing is
 * cached, so each read costs one walk to the root. Setters go the other way, taking world values
 * through the parent's inverse into the local fields.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/object.h"

namespace engine {

Affine2 Transform::ParentWorldMatrix() const {
    Object* p = owner_ ? owner_->parent() : nullptr;
    return p ? p->transform.WorldMatrix() : Affine2::Identity();
}

Affine2 Transform::WorldMatrix() const {
    return ParentWorldMatrix() * LocalMatrix();
}

void Transform::SetPosition(Vec2 world) {
    localPosition = ParentWorldMatrix().Inverse().Apply(world);
}

float Transform::rotation() const {
    Affine2 m = WorldMatrix();
    // The first matrix column is where the local x axis points in the world.
    return AngleOf({m.a, m.b});
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotationFor(ParentWorldMatrix().Inverse(), worldDegrees);
}

void Transform::SetPositionAndRotation(Vec2 world, float worldDegrees) {
    const Affine2 parentInv = ParentWorldMatrix().Inverse();
    localPosition = parentInv.Apply(world);
    SetLocalRotationFor(parentInv, worldDegrees);
}

void Transform::SetLocalRotationFor(const Affine2& parentInv, float worldDegrees) {
    // Find the local angle whose x axis, carried through the parent, points at worldDegrees.
    Vec2 localAxis = parentInv.ApplyVector(FromAngle(worldDegrees));
    float angle = AngleOf(localAxis);
    // For a local axis at 30 degrees, flipY stores 150; a negative x scale adds a half turn,
    // giving 330, or 210 without flipY.
    if (flipY) angle = 180.0f - angle;  // the half turn mirrors the axis after rotation
    if (localScale.x < 0) angle += 180.0f;
    localRotation = angle;
}

Vec2 Transform::lossyScale() const {
    Affine2 m = WorldMatrix();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

}  // namespace engine
