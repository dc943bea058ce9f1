// Position, rotation and scale of an object relative to its parent. A mirrored object is either
// scaled negatively or turned half about the vertical axis (flipY); both mirror it in x.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/vec2.h"

namespace engine {

class Object;

class Transform {
  public:
    explicit Transform(Object* owner) : owner_(owner) {}

    Vec2 localPosition;
    float localZ = 0.0f;         // depth, kept for ordering; does not move the object in 2D
    float localRotation = 0.0f;  // degrees, counter-clockwise
    Vec2 localScale{1.0f, 1.0f};
    bool flipY = false;  // a half turn about the vertical axis

    Affine2 LocalMatrix() const {
        return Affine2::FromTRS(localPosition, localRotation, localScale, flipY);
    }
    Affine2 WorldMatrix() const;
    Affine2 ParentWorldMatrix() const;

    Vec2 position() const { return WorldMatrix().translation(); }
    void SetPosition(Vec2 world);
    // World angle of the object's x axis in degrees.
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Both at once, walking the parents once.
    void SetPositionAndRotation(Vec2 world, float worldDegrees);
    // World scale magnitudes (always positive) and whether the world transform is mirrored.
    Vec2 lossyScale() const;
    bool IsMirrored() const { return WorldMatrix().Determinant() < 0.0f; }

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const {
        return WorldMatrix().ApplyVector(local).Normalized();
    }
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }

    Object* owner() const { return owner_; }

  private:
    void SetLocalRotationFor(const Affine2& parentInv, float worldDegrees);

    Object* owner_;
};

}  // namespace engine
