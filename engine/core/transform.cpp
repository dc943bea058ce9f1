/*
 * Matrices are worked out on reading: a read compares the public fields with the remembered key,
 * asks the parent for its world matrix in the same way, and remakes only what differs. The setters
 * run the other way, taking world values through the parent's inverse and writing only local
 * fields. They mark nothing as stale, since the next read notices the change.
 */
#include "engine/core/transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/object.h"

namespace engine {
namespace {

// Bit for bit, so that -0 and +0 (which turn angles differently) are told apart and a NaN
// never matches.
bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Shared by all transforms, so moving an object to another parent also changes the version it
// sees. Counting up before use leaves 0 to mean no parent.
uint64_t g_lastWorldVersion = 0;

}  // namespace

const Affine2& Transform::CachedLocal() const {
    const LocalKey& k = localKey_;
    if (localValid_ && Same(k.position.x, localPosition.x) && Same(k.position.y, localPosition.y) &&
        Same(k.rotation, localRotation) && Same(k.scale.x, localScale.x) &&
        Same(k.scale.y, localScale.y) && k.flipY == flipY) {
        return local_;
    }
    localKey_ = {localPosition, localRotation, localScale, flipY};
    local_ = Affine2::FromTRS(localPosition, localRotation, localScale, flipY);
    localValid_ = true;
    // The parent's version cannot reveal a local change, so the world matrix must be dropped here.
    worldValid_ = false;
    return local_;
}

const Affine2& Transform::CachedWorld() const {
    const Affine2& local = CachedLocal();
    const Object* p = owner_ ? owner_->parent() : nullptr;
    const Affine2* parent = nullptr;
    uint64_t parentVersion = 0;
    if (p) {
        // This call may renew the parent's version, so it has to come before the version is read.
        parent = &p->transform.CachedWorld();
        parentVersion = p->transform.worldVersion_;
    }
    if (worldValid_ && parentVersion == worldParent_) return world_;
    world_ = (parent ? *parent : Affine2::Identity()) * local;
    worldParent_ = parentVersion;
    worldVersion_ = ++g_lastWorldVersion;
    worldValid_ = true;
    return world_;
}

Affine2 Transform::ParentWorldMatrix() const {
    Object* p = owner_ ? owner_->parent() : nullptr;
    return p ? p->transform.CachedWorld() : Affine2::Identity();
}

Affine2 Transform::ParentWorldInverse() const {
    const Object* p = owner_ ? owner_->parent() : nullptr;
    const Affine2 parent = p ? p->transform.CachedWorld() : Affine2::Identity();
    const uint64_t parentVersion = p ? p->transform.worldVersion_ : 0;
    // The object's own fields play no part, so moving it keeps this inverse. A parent with a
    // near-zero determinant yields the identity, and world values then pass through unchanged.
    if (inverseValid_ && parentVersion == inverseParent_) return parentInverse_;
    parentInverse_ = parent.Inverse();
    inverseParent_ = parentVersion;
    inverseValid_ = true;
    return parentInverse_;
}

void Transform::SetPosition(Vec2 world) {
    localPosition = ParentWorldInverse().Apply(world);
}

float Transform::rotation() const {
    const Affine2& m = CachedWorld();
    return AngleOf({m.a, m.b});
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotationFor(ParentWorldInverse(), worldDegrees);
}

void Transform::SetPositionAndRotation(Vec2 world, float worldDegrees) {
    const Affine2 parentInv = ParentWorldInverse();
    localPosition = parentInv.Apply(world);
    SetLocalRotationFor(parentInv, worldDegrees);
}

void Transform::SetPositionAndAxis(Vec2 world, Vec2 worldAxis) {
    const Affine2 parentInv = ParentWorldInverse();
    localPosition = parentInv.Apply(world);
    SetLocalAxis(parentInv.ApplyVector(worldAxis));
}

void Transform::SetLocalRotationFor(const Affine2& parentInv, float worldDegrees) {
    // Find the local angle whose x axis, carried through the parent, points at worldDegrees.
    SetLocalAxis(parentInv.ApplyVector(FromAngle(worldDegrees)));
}

// With flipY and a positive x scale, an axis at 30 degrees stores 150; FromTRS negates that
// cosine, which brings the axis back to 30.
void Transform::SetLocalAxis(Vec2 localAxis) {
    SetLocalAxisAngle(AngleOf(localAxis));
}

Vec2 Transform::lossyScale() const {
    const Affine2& m = CachedWorld();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

}  // namespace engine
