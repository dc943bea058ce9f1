/*
 * Turns a list of bones into dynamic bodies joined by revolute joints, and reads the simulated
 * pose back per bone. Apply fills three lists that share the bone index: body ids, links to the
 * parent and names. Other methods go through BoneBody, which looks the id up afresh, so a bone
 * destroyed elsewhere comes back as null rather than as a stale pointer. Remove destroys the
 * bodies and empties the lists.
 */
#include "engine/physics/ragdoll.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/math/pose_blend.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Remove calls into the world for each listed bone, so the world must outlive an applied ragdoll.
Ragdoll::~Ragdoll() {
    Remove();
}

bool Ragdoll::Apply(const RagdollDef& def) {
    // In a locked world CreateBody puts off the Box2D body, and the joints below need it at once.
    if (IsActive() || def.bones.empty() || world_->IsLocked()) return false;
    float shares = 0.0f;
    for (size_t i = 0; i < def.bones.size(); ++i) {
        int parent = def.bones[i].parent;
        // Bone 0 must be the root and every other bone must follow its parent: parents -1, 0, 1
        // pass, while -1, 2, 0 fail at bone 1. Checked before anything is created, so a refusal
        // leaves the world untouched.
        if (parent >= static_cast<int>(i) || parent < -1 || (i > 0 && parent < 0)) return false;
        shares += std::max(def.bones[i].massShare, 0.01f);
    }

    std::vector<Body*>& bodies = made_;  // kept between hits, as are the lists below
    bodies.clear();
    for (const RagdollBone& bone : def.bones) {
        BodyDef bd;
        bd.type = BodyType::Dynamic;
        bd.position = bone.pose.position;
        bd.rotation = bone.pose.rotation;
        // The same floor as in the sum, so the masses add up to totalMass: shares 3, 1 and 0 with
        // a total of 40.1 give 30, 10 and 0.1.
        bd.mass = def.totalMass * std::max(bone.massShare, 0.01f) / shares;
        bd.linearDamping = def.linearDamping;
        bd.angularDamping = def.angularDamping;
        // One group for all bones: negative keeps them from colliding with each other, positive
        // lets them, zero leaves it to the layers.
        bd.group = def.group;
        bd.name = bone.name;
        Body* body = world_->CreateBody(bd);

        ColliderDef cd;
        cd.shape = def.capsules ? ShapeType::Capsule : ShapeType::Box;
        float thickness = std::max(bone.thickness, 0.02f);
        cd.size = {std::max(bone.length, thickness), thickness};
        cd.offset = {bone.length * 0.5f, 0.0f};  // the body origin is the bone origin
        cd.name = bone.name;
        cd.tag = def.tag;
        cd.layer = def.layer;
        cd.friction = def.friction;
        cd.restitution = def.restitution;
        body->CreateCollider(cd);
        bodies.push_back(body);
    }

    links_.assign(def.bones.size(), {});
    for (size_t i = 0; i < def.bones.size(); ++i) {
        const RagdollBone& bone = def.bones[i];
        if (bone.parent < 0) continue;
        const RagdollBone& parentBone = def.bones[bone.parent];
        Body* parent = bodies[bone.parent];
        Body* child = bodies[i];

        float relative = DeltaAngle(parentBone.pose.rotation, bone.pose.rotation);
        b2RevoluteJointDef jd;
        jd.bodyA = parent->Native();
        jd.bodyB = child->Native();
        jd.localAnchorA = physics_detail::ToB2(parent->LocalPoint(bone.pose.position));
        jd.localAnchorB.SetZero();
        // Box2D measures the joint angle from the reference; pick it so the joint angle is the
        // child's rotation relative to its parent.
        jd.referenceAngle = (bone.pose.rotation - parentBone.pose.rotation - relative) * kDeg2Rad;
        jd.enableLimit = true;
        // Widened to take in the starting angle, so the joint never begins outside its limits: a
        // maximum of 45 with a start at 60 becomes 60.
        jd.lowerAngle = std::min(bone.minAngle, relative) * kDeg2Rad;
        jd.upperAngle = std::max(bone.maxAngle, relative) * kDeg2Rad;
        jd.collideConnected = false;
        world_->Native().CreateJoint(&jd);
        links_[i] = {bone.parent, parent->LocalPoint(bone.pose.position)};
    }

    bodies_.clear();
    names_.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Ids, not pointers: the world reuses destroyed Body objects under new ids.
        bodies_.push_back(bodies[i]->Id());
        names_.push_back(def.bones[i].name);
    }
    return true;
}

void Ragdoll::Reserve(size_t bones) {
    bodies_.reserve(bones);
    links_.reserve(bones);
    names_.reserve(bones);
    made_.reserve(bones);
}

void Ragdoll::Remove() {
    // Box2D takes the joints down with their bodies.
    for (uint32_t id : bodies_)
        world_->DestroyBody(world_->FindBody(id));
    bodies_.clear();
    links_.clear();
    names_.clear();
}

Body* Ragdoll::BoneBody(size_t index) const {
    return index < bodies_.size() ? world_->FindBody(bodies_[index]) : nullptr;
}

int Ragdoll::FindBone(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void Ragdoll::SetRootVelocity(Vec2 velocity) {
    if (Body* root = BoneBody(0)) root->SetVelocity(velocity);
}

void Ragdoll::SetVelocity(Vec2 velocity) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (Body* b = BoneBody(i)) b->SetVelocity(velocity);
    }
}

Vec2 Ragdoll::RootVelocity() const {
    Body* root = BoneBody(0);
    return root ? root->Velocity() : Vec2{};
}

Vec2 Ragdoll::EstimatedPosition() const {
    Body* root = BoneBody(0);
    return root ? root->Position() : Vec2{};
}

std::vector<Pose2> Ragdoll::BonePoses() const {
    std::vector<Pose2> poses;
    BonePoses(poses);
    return poses;
}

void Ragdoll::BonePoses(std::vector<Pose2>& out) const {
    out.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body* b = BoneBody(i);
        // A missing bone still gets a default pose, keeping indices aligned.
        out.push_back(b ? Pose2{b->Position(), b->Rotation()} : Pose2{});
    }
}

void Ragdoll::SetRootKinematic(bool kinematic) {
    Body* root = BoneBody(0);
    if (!root) return;
    root->SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    if (kinematic) {
        // A kinematic body keeps its velocity, so the root would drift on without this.
        root->SetVelocity({});
        root->SetAngularVelocity(0.0f);
    }
}

float Ragdoll::MaxJointGap() const {
    float gap = 0.0f;
    for (size_t i = 0; i < links_.size(); ++i) {
        if (links_[i].parent < 0) continue;
        Body* child = BoneBody(i);
        Body* parent = BoneBody(static_cast<size_t>(links_[i].parent));
        if (!child || !parent) continue;
        // Anchor (1, 0) on an unturned parent at (2, 0) lies at (3, 0); a child at (3, 0.1) gives
        // a gap of 0.1.
        gap = std::max(gap,
                       Distance(child->Position(), parent->WorldPoint(links_[i].anchorOnParent)));
    }
    return gap;
}

}  // namespace engine
