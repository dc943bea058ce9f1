// A 2D bone tree: named bones with a parent, a length and a rest pose; the current local pose;
// and the world pose computed from a root transform, optionally mirrored (flipX). A bone's
// local frame has its origin at the joint and its x axis along the bone, so the bone's tip is
// at local (length, 0). Clips write local poses (animation_state.h), a ragdoll reads and
// writes world poses (ExportWorldPoses / ImportWorldPoses), and skins and followers read
// world transforms.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/pose.h"
#include "engine/math/vec2.h"

namespace engine {

// A bone's pose relative to its parent (or to the skeleton's root for a root bone).
struct BoneLocal {
    Vec2 position;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};
};

struct BoneDef {
    std::string name;
    int parent = -1;      // index of an earlier bone; -1 for a root bone
    float length = 0.0f;  // along the local x axis
    BoneLocal rest;
};

class Skeleton {
  public:
    // Adds a bone whose parent was added earlier (-1: a root). Returns its index, or -1 when
    // the name is empty or taken or the parent index is invalid (nothing is added then).
    int AddBone(std::string name, int parent, float length, Vec2 position, float rotation = 0.0f,
                Vec2 scale = {1.0f, 1.0f});
    // As above, naming the parent; an empty parent name makes a root.
    int AddBone(std::string name, std::string_view parent, float length, Vec2 position,
                float rotation = 0.0f, Vec2 scale = {1.0f, 1.0f});

    int boneCount() const { return int(bones_.size()); }
    // Names the bone layout: copies share it, and every added bone makes a new one. Lets
    // lookups by name be remembered per layout.
    uint64_t layoutId() const { return layoutId_; }
    // -1 when no bone has that name.
    int FindBone(std::string_view name) const;
    const BoneDef& bone(int index) const { return bones_[size_t(index)]; }
    bool IsValid(int index) const { return index >= 0 && index < boneCount(); }

    // The current local pose; clips and game code write it, UpdateWorld reads it.
    BoneLocal& local(int index) { return locals_[size_t(index)]; }
    const BoneLocal& local(int index) const { return locals_[size_t(index)]; }

    // Puts every bone back in its rest pose (world transforms follow on UpdateWorld).
    void SetToRestPose();

    // Where the skeleton stands: its object's transform in the world.
    void SetRoot(const Affine2& root) { root_ = root; }
    const Affine2& root() const { return root_; }
    // Mirrors the whole skeleton about the root's vertical axis.
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipX() const { return flipX_; }
    // +1 facing right, -1 mirrored.
    float scaleX() const { return flipX_ ? -1.0f : 1.0f; }
    // The root transform with the flip applied: skeleton space to world.
    Affine2 SkeletonToWorld() const;

    // Recomputes every world transform from the local pose, root and flip.
    void UpdateWorld();

    // World transform of a bone's local frame (valid after UpdateWorld or ImportWorldPoses).
    const Affine2& WorldTransform(int index) const { return worlds_[size_t(index)]; }
    // World position of the bone's origin and the world angle of its x axis, in degrees.
    Pose2 WorldPose(int index) const;
    // A point fixed to a bone: its world position for a local offset (x along the bone), and
    // the bone's world rotation. This is how projectiles and effects follow a named bone.
    Pose2 FollowPoint(int index, Vec2 localOffset = {}) const;
    // By name; false (and pose untouched) for an unknown bone.
    bool FollowPoint(std::string_view name, Pose2& out, Vec2 localOffset = {}) const;
    // A world point expressed in the parent frame of the bone (the space its local position
    // is in): for placing a bone at a world target.
    Vec2 WorldToParentSpace(int index, Vec2 world) const;

    // One pose per bone, in bone order, for a ragdoll to start from.
    std::vector<Pose2> ExportWorldPoses() const;
    // The same into a list kept by the caller (no allocation once it has the capacity).
    void ExportWorldPoses(std::vector<Pose2>& out) const;
    // Sets every bone's world position and rotation (keeping its world scale and handedness)
    // and derives the local pose to match. Ignored unless there is one pose per bone.
    bool ImportWorldPoses(std::span<const Pose2> poses);

  private:
    Affine2 ParentWorld(int index) const;

    // A bone's local transform with the pose it was made from, so an unchanged bone costs no
    // trigonometry.
    struct LocalMemo {
        BoneLocal pose;
        Affine2 transform;
        bool valid = false;
    };
    static void Remake(LocalMemo& memo, const BoneLocal& local);

    std::vector<BoneDef> bones_;
    std::vector<BoneLocal> locals_;
    std::vector<Affine2> worlds_;
    std::vector<LocalMemo> localMemo_;
    std::unordered_map<std::string, int> byName_;
    Affine2 root_;
    uint64_t layoutId_ = 0;
    bool flipX_ = false;
};

// The transform of a local pose: translate, then rotate, then scale.
Affine2 LocalTransform(const BoneLocal& local);

}  // namespace engine
