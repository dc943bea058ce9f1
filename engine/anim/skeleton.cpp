#include "engine/anim/skeleton.h"

#include <atomic>
#include <bit>
#include <cmath>

namespace engine {
namespace {

std::atomic<uint64_t> g_nextLayout{1};

// Bit for bit: -0 and +0 turn angles differently, and a NaN never matches.
bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(const BoneLocal& a, const BoneLocal& b) {
    return Same(a.position.x, b.position.x) && Same(a.position.y, b.position.y) &&
           Same(a.rotation, b.rotation) && Same(a.scale.x, b.scale.x) && Same(a.scale.y, b.scale.y);
}

}  // namespace

Affine2 LocalTransform(const BoneLocal& local) {
    return Affine2::FromTRS(local.position, local.rotation, local.scale);
}

int Skeleton::AddBone(std::string name, int parent, float length, Vec2 position, float rotation,
                      Vec2 scale) {
    if (name.empty() || byName_.count(name) || parent < -1 || parent >= boneCount()) return -1;
    int index = boneCount();
    byName_.emplace(name, index);
    BoneLocal rest{position, rotation, scale};
    bones_.push_back({std::move(name), parent, length, rest});
    locals_.push_back(rest);
    worlds_.push_back({});
    localMemo_.push_back({});
    layoutId_ = g_nextLayout.fetch_add(1, std::memory_order_relaxed);
    return index;
}

int Skeleton::AddBone(std::string name, std::string_view parent, float length, Vec2 position,
                      float rotation, Vec2 scale) {
    int p = -1;
    if (!parent.empty()) {
        p = FindBone(parent);
        // An unknown parent name is refused; passing its -1 on would silently make a root bone.
        if (p < 0) return -1;
    }
    return AddBone(std::move(name), p, length, position, rotation, scale);
}

int Skeleton::FindBone(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

void Skeleton::SetToRestPose() {
    for (size_t i = 0; i < bones_.size(); ++i)
        locals_[i] = bones_[i].rest;
}

Affine2 Skeleton::SkeletonToWorld() const {
    if (!flipX_) return root_;
    Affine2 mirror{-1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    // The mirror is on the right, so it acts in skeleton space before the root: a point (2, 1)
    // becomes (-2, 1) and is then placed by the root.
    return root_ * mirror;
}

Affine2 Skeleton::ParentWorld(int index) const {
    // A root bone uses the current root and flip, any other bone its parent's stored transform,
    // which is as old as the last world update.
    int p = bones_[size_t(index)].parent;
    return p < 0 ? SkeletonToWorld() : worlds_[size_t(p)];
}

void Skeleton::UpdateWorld() {
    // Every local transform first: the trigonometry of one bone need not wait for the product
    // of its parent's.
    for (size_t i = 0; i < bones_.size(); ++i) {
        LocalMemo& m = localMemo_[i];
        if (!m.valid || !Same(m.pose, locals_[i])) Remake(m, locals_[i]);
    }
    Affine2 base = SkeletonToWorld();
    // Parents always come before their children, so one pass in order is enough.
    for (size_t i = 0; i < bones_.size(); ++i) {
        int p = bones_[i].parent;
        const Affine2& parent = p < 0 ? base : worlds_[size_t(p)];
        worlds_[i] = parent * localMemo_[i].transform;
    }
}

void Skeleton::Remake(LocalMemo& memo, const BoneLocal& local) {
    // A bone that only moved (a hip lowered) keeps its turn and scale: the translation is all
    // that LocalTransform makes of the position, so no trigonometry is needed.
    const bool moved = memo.valid && Same(memo.pose.rotation, local.rotation) &&
                       Same(memo.pose.scale.x, local.scale.x) &&
                       Same(memo.pose.scale.y, local.scale.y);
    memo.pose = local;
    if (moved) {
        memo.transform.tx = local.position.x;
        memo.transform.ty = local.position.y;
    } else {
        memo.transform = LocalTransform(local);
    }
    memo.valid = true;
}

Pose2 Skeleton::WorldPose(int index) const {
    const Affine2& w = WorldTransform(index);
    // The angle is measured on the transformed x axis, so it includes mirroring: under an
    // unrotated root with the flip on, an unrotated root bone reads half a turn.
    return {w.translation(), AngleOf(w.ApplyVector({1.0f, 0.0f}))};
}

Pose2 Skeleton::FollowPoint(int index, Vec2 localOffset) const {
    const Affine2& w = WorldTransform(index);
    return {w.Apply(localOffset), AngleOf(w.ApplyVector({1.0f, 0.0f}))};
}

bool Skeleton::FollowPoint(std::string_view name, Pose2& out, Vec2 localOffset) const {
    int i = FindBone(name);
    if (i < 0) return false;
    out = FollowPoint(i, localOffset);
    return true;
}

Vec2 Skeleton::WorldToParentSpace(int index, Vec2 world) const {
    return ParentWorld(index).Inverse().Apply(world);
}

std::vector<Pose2> Skeleton::ExportWorldPoses() const {
    std::vector<Pose2> poses;
    poses.reserve(bones_.size());
    ExportWorldPoses(poses);
    return poses;
}

void Skeleton::ExportWorldPoses(std::vector<Pose2>& out) const {
    out.clear();
    for (int i = 0; i < boneCount(); ++i)
        out.push_back(WorldPose(i));
}

bool Skeleton::ImportWorldPoses(std::span<const Pose2> poses) {
    if (poses.size() != bones_.size()) return false;
    for (size_t i = 0; i < bones_.size(); ++i) {
        Affine2& w = worlds_[i];
        Vec2 xAxis{w.a, w.b}, yAxis{w.c, w.d};
        // The axis lengths are the world scale the bone had before the import; only its direction
        // and position are replaced.
        float sx = xAxis.Length(), sy = yAxis.Length();
        // A mirrored bone keeps its y axis on the other side of its x axis.
        float handed = w.Determinant() < 0.0f ? -1.0f : 1.0f;
        Vec2 dir = FromAngle(poses[i].rotation);
        // For a direction of (1, 0) this gives (0, 1), or (0, -1) on a mirrored bone.
        Vec2 perp{-dir.y * handed, dir.x * handed};
        w = {dir.x * sx,  dir.y * sx,          perp.x * sy,
             perp.y * sy, poses[i].position.x, poses[i].position.y};
        // The local pose follows, so that a later UpdateWorld reproduces this pose.
        Affine2 rel = ParentWorld(int(i)).Inverse() * w;
        BoneLocal& l = locals_[i];
        l.position = rel.translation();
        // A bone with a negative x scale points its axis the other way round.
        Vec2 relX{rel.a, rel.b};
        // With x scale -1 and no rotation, relX is (-1, 0), half a turn off. Negating it yields 0
        // degrees, which together with the unchanged scale rebuilds the same axis.
        l.rotation = AngleOf(l.scale.x < 0.0f ? -relX : relX);
    }
    return true;
}

}  // namespace engine
