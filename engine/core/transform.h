// Position, rotation and scale of an object relative to its parent. A mirrored object is either
// scaled negatively or turned half about the vertical axis (flipY); both mirror it in x.
//
// The matrices are remembered with what they were made from (the local fields and the parent's
// world matrix, compared bit for bit), so reading a transform that has not changed costs no
// trigonometry; the fields stay plain members that anyone may write.
#pragma once

#include <cstdint>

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

    Affine2 LocalMatrix() const { return CachedLocal(); }
    Affine2 WorldMatrix() const { return CachedWorld(); }
    // A number that stays the same while the world matrix does (a new one each time it is
    // worked out anew): seeing the same number again means the transform has not moved.
    uint64_t WorldVersion() const {
        CachedWorld();
        return worldVersion_;
    }
    Affine2 ParentWorldMatrix() const;
    // The inverse of the parent's world matrix: world points into this transform's local space.
    Affine2 ParentWorldInverse() const;

    Vec2 position() const { return WorldMatrix().translation(); }
    void SetPosition(Vec2 world);
    // World angle of the object's x axis in degrees.
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Both at once, walking the parents once.
    void SetPositionAndRotation(Vec2 world, float worldDegrees);
    // The same with the world direction of the x axis (any length) in place of an angle.
    void SetPositionAndAxis(Vec2 world, Vec2 worldAxis);
    // The local rotation whose x axis points at this angle in the parent's space (the angle of
    // a local axis already worked out), allowing for flipY and a negative x scale.
    void SetLocalAxisAngle(float parentDegrees) {
        float angle = parentDegrees;
        if (flipY) angle = 180.0f - angle;  // the half turn mirrors the axis after rotation
        if (localScale.x < 0) angle += 180.0f;
        localRotation = angle;
    }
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
    void SetLocalAxis(Vec2 localAxis);
    const Affine2& CachedLocal() const;
    const Affine2& CachedWorld() const;

    // Laid out hot first: the local fields above, these, then the matrices.
    mutable bool localValid_ = false;
    mutable bool worldValid_ = false;  // also needs local_ unchanged since
    mutable bool inverseValid_ = false;
    Object* owner_;
    // Every world matrix made gets a new number, so a child knows its parent's matrix is the
    // one it used without comparing it (0: no parent).
    mutable uint64_t worldVersion_ = 0;
    mutable uint64_t worldParent_ = 0;    // the parent's version world_ was made with
    mutable uint64_t inverseParent_ = 0;  // the parent's version parentInverse_ inverts

    // What the remembered matrices were made from.
    struct LocalKey {
        Vec2 position;
        float rotation;
        Vec2 scale;
        bool flipY;
    };
    mutable LocalKey localKey_{};
    mutable Affine2 local_;
    mutable Affine2 world_;
    mutable Affine2 parentInverse_;
};

}  // namespace engine
