// A ragdoll: one dynamic body per bone, joined to its parent by a revolute joint with limits at
// the bone's origin. It is built from a plain description of a skeleton's current pose, so it
// knows nothing of the animation runtime; the skeleton reads the bones back with BonePoses().
// Destroy (or Remove) a ragdoll before its world.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/pose.h"
#include "engine/math/vec2.h"

namespace engine {

class Body;
class PhysicsWorld;

struct RagdollBone {
    std::string name{};  // also the name of the bone's collider
    int parent = -1;     // index of an earlier bone; -1 for the root
    Pose2 pose{};        // world pose of the bone origin; the bone points along its local +x
    float length = 0.5f;
    float thickness = 0.15f;
    // Share of the ragdoll's total mass. Keep neighbouring shares within about 3:1: Box2D's
    // joints stretch between very light and very heavy bodies.
    float massShare = 1.0f;
    // Allowed rotation relative to the parent, degrees. Widened to include the starting pose
    // so that nothing snaps on the first step.
    float minAngle = -90.0f;
    float maxAngle = 90.0f;
};

struct RagdollDef {
    std::vector<RagdollBone> bones{};
    float totalMass = 10.0f;
    int layer = 0;         // collision layer of every bone
    int16_t group = -1;    // negative: the bones never collide with each other
    bool capsules = true;  // rounded bones; false gives boxes
    float friction = 0.6f;
    float restitution = 0.0f;
    float linearDamping = 0.1f;
    float angularDamping = 1.0f;
    std::string tag{};  // tag of every bone collider
};

class Ragdoll {
  public:
    explicit Ragdoll(PhysicsWorld& world) : world_(&world) {}
    ~Ragdoll();
    Ragdoll(const Ragdoll&) = delete;
    Ragdoll& operator=(const Ragdoll&) = delete;

    // Builds the bodies at the given pose and hands the bones over to physics. False (and
    // nothing built) when already active, when there are no bones, when a parent index does not
    // name an earlier bone, or while the world is inside its step.
    bool Apply(const RagdollDef& def);
    // Destroys the bodies and joints; the ragdoll can be applied again afterwards.
    void Remove();
    bool IsActive() const { return !bodies_.empty(); }
    // Keeps room for this many bones, so that applying allocates nothing here (the world's
    // bodies are its own to keep: PhysicsWorld::Reserve).
    void Reserve(size_t bones);

    // Only the root: the limbs, pulled along by the joints, soak up much of it.
    void SetRootVelocity(Vec2 velocity);
    // Every bone at the same velocity.
    void SetVelocity(Vec2 velocity);
    Vec2 RootVelocity() const;
    float RootSpeed() const { return RootVelocity().Length(); }
    // Where the skeleton is: the root bone's origin.
    Vec2 EstimatedPosition() const;
    // World pose of every bone, in the order of the description.
    std::vector<Pose2> BonePoses() const;
    // The same into a list kept by the caller (no allocation once it has the capacity).
    void BonePoses(std::vector<Pose2>& out) const;
    // A kinematic root stops falling and holds still while the rest hangs from it.
    void SetRootKinematic(bool kinematic);

    size_t BoneCount() const { return bodies_.size(); }
    int FindBone(std::string_view name) const;
    // Null when inactive, out of range, or destroyed by someone else.
    Body* BoneBody(size_t index) const;
    // Largest distance between a bone's origin and its joint point on the parent: how far the
    // joints have been pulled apart.
    float MaxJointGap() const;

  private:
    struct Link {
        int parent = -1;
        Vec2 anchorOnParent;  // the joint point in the parent body's frame
    };

    PhysicsWorld* world_;
    std::vector<uint32_t> bodies_;  // body ids, one per bone
    std::vector<Link> links_;
    std::vector<std::string> names_;
    std::vector<Body*> made_;  // scratch for Apply
};

}  // namespace engine
