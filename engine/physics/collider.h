// A shape attached to a body: solid (pushes and produces contacts) or trigger (only reports
// overlaps). Colliders carry a name (a body part, say), a tag and a collision layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/physics_types.h"

class b2Fixture;
class b2Shape;

namespace engine {

enum class ShapeType { Box, Circle, Capsule, Polygon };

struct ColliderDef {
    ShapeType shape = ShapeType::Box;
    Vec2 size{1.0f, 1.0f};  // box and capsule: full extent along the local x and y axes
    float radius = 0.5f;    // circle only
    // Polygon only: 3 to 8 convex points in the collider's frame (before offset and angle).
    std::vector<Vec2> vertices{};
    Vec2 offset{};       // centre of the shape in the body's frame
    float angle = 0.0f;  // degrees; turns boxes, capsules and polygons about their centre
    bool isTrigger = false;
    std::string name{};
    std::string tag{};
    int layer = 0;  // index into the world's collision layers
    float friction = 0.4f;
    float restitution = 0.0f;
    bool enabled = true;
    void* userData = nullptr;
};

class Collider {
  public:
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    // Unique in its world; increases with creation, which fixes the order events are sent in.
    uint32_t Id() const { return id_; }
    Body& GetBody() const { return *body_; }
    ShapeType Shape() const { return def_.shape; }
    const std::string& Name() const { return def_.name; }
    const std::string& Tag() const { return def_.tag; }
    bool CompareTag(std::string_view tag) const { return def_.tag == tag; }
    bool IsTrigger() const { return def_.isTrigger; }
    void* UserData() const { return def_.userData; }
    void SetUserData(void* data) { def_.userData = data; }

    int Layer() const { return def_.layer; }
    void SetLayer(int layer);

    // A disabled collider neither collides nor triggers nor shows up in queries. A trigger
    // enabled over something already inside it reports Enter after the next step.
    bool IsEnabled() const { return def_.enabled; }
    void SetEnabled(bool enabled);

    // False once destroyed (possibly still awaiting removal after the step).
    bool IsAlive() const { return !dead_; }
    // World bounds of the shape; an empty box at the body position before the fixture exists.
    Aabb Bounds() const;
    // Whether the shape contains the world point.
    bool Contains(Vec2 point) const;

    b2Fixture* Native() const { return fixture_; }

  private:
    friend class Body;
    friend class PhysicsWorld;

    Collider(Body& body, uint32_t id, const ColliderDef& def) : body_(&body), id_(id), def_(def) {}
    Collider() : body_(nullptr), id_(0) {}  // a spare, kept by the world until it is needed
    void CreateFixture();
    void Refilter();

    Body* body_;
    uint32_t id_;
    ColliderDef def_;
    b2Fixture* fixture_ = nullptr;
    bool dead_ = false;
};

}  // namespace engine
