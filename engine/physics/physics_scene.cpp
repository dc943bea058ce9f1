#include "engine/physics/physics_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

PhysicsScene& PhysicsScene::Of(Scene& scene) {
    if (auto* p = scene.GetSystem<PhysicsScene>()) return *p;
    return scene.AddSystem<PhysicsScene>();
}

void PhysicsScene::FixedPhase(const Time& time) {
    // Objects moved by code since the last frame carry their bodies with them.
    Rigidbody2D::ParentWorld parent;
    for (Rigidbody2D* rb : bodies_)
        rb->SyncFromObjectWhenNeeded(parent);
    world.Advance(time.deltaTime);
    for (size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i]->SyncToObject();
}

Collider* Rigidbody2D::AddCollider(ColliderDef def) {
    if (!body_) Awake();
    def.userData = this;
    return body_ ? body_->CreateCollider(def) : nullptr;
}

Rigidbody2D* Rigidbody2D::Of(const Collider& collider) {
    return static_cast<Rigidbody2D*>(collider.GetBody().UserData());
}

void Rigidbody2D::Awake() {
    if (body_) return;
    scene_ = &PhysicsScene::Of(*gameObject()->scene());
    def_.position = transform().position();
    def_.rotation = transform().rotation();
    def_.userData = this;
    body_ = scene_->world.CreateBody(def_);
    body_->SetListener(this);
    syncedPosition_ = def_.position;
    syncedRotation_ = def_.rotation;
    syncedVersion_ = transform().WorldVersion();
    scene_->bodies_.push_back(this);
}

void Rigidbody2D::OnEnable() {
    if (body_) {
        SyncFromObject();
        body_->SetEnabled(true);
    }
}

void Rigidbody2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (!scene_) return;
    std::erase(scene_->bodies_, this);
    scene_->world.DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::SyncFromObject() {
    if (!body_ || !gameObject()->activeInHierarchy()) return;
    body_->SettlePose();  // the pose put off first, as if it had been taken in its frame
    const Transform& t = transform();
    const uint64_t version = t.WorldVersion();
    if (version == syncedVersion_) return;  // as the synced pose was read or matched
    const Affine2 m = t.WorldMatrix();      // once for both position and angle
    const Vec2 p = m.translation();
    const float r = AngleOf({m.a, m.b});
    syncedVersion_ = version;
    if (p == syncedPosition_ && std::fabs(r - syncedRotation_) < 1e-4f) return;
    body_->SetTransform(p, r);
    syncedPosition_ = p;
    syncedRotation_ = r;
}

void Rigidbody2D::SyncFromObjectWhenNeeded(ParentWorld& parent) {
    if (!body_ || !gameObject()->activeInHierarchy()) return;
    if (!body_->CanDeferPose()) {
        SyncFromObject();
        return;
    }
    const Transform& t = transform();
    const Object* p = gameObject()->parent();
    if (!parent.valid || parent.object != p) {
        parent.object = p;
        parent.world = t.ParentWorldMatrix();
        parent.valid = true;
    }
    askedParent_ = parent.world;
    askedPosition_ = t.localPosition;
    askedRotation_ = t.localRotation;
    askedScale_ = t.localScale;
    askedFlipY_ = t.flipY;
    body_->DeferPose(*this, askedParent_.Apply(askedPosition_));
}

bool Rigidbody2D::PendingTransform(Vec2& position, float& degrees) const {
    // Worked out exactly as SyncFromObject does from the transform it saw.
    const Affine2 m =
        askedParent_ * Affine2::FromTRS(askedPosition_, askedRotation_, askedScale_, askedFlipY_);
    position = m.translation();
    degrees = AngleOf({m.a, m.b});
    return !(position == syncedPosition_ && std::fabs(degrees - syncedRotation_) < 1e-4f);
}

void Rigidbody2D::SettlePose() {
    Vec2 p;
    float r = 0.0f;
    if (!PendingTransform(p, r)) return;
    body_->SetTransform(p, r);
    syncedPosition_ = p;
    syncedRotation_ = r;
    syncedVersion_ = 0;  // the pose of a transform seen earlier, not known to be the one now
}

void Rigidbody2D::SyncToObject() {
    // Waiting for its pose: the object already is where the body is going, and a kinematic
    // body at rest has not moved in the step (asked first: the body is at hand, the object not).
    if (!body_ || body_->PosePending() || !gameObject()->activeInHierarchy()) return;
    const Vec2 p = body_->Position();
    const float r = body_->Rotation();
    // Not moved since the last sync: the transform already holds where the body is. A static
    // body does move once when a contact handler stopped it and made it static during the
    // step: it still hands that last pose back, or it is drawn where it was a step before.
    if (p == syncedPosition_ && std::fabs(r - syncedRotation_) < 1e-4f) return;
    syncedPosition_ = p;
    syncedRotation_ = r;
    Transform& t = transform();
    t.SetPositionAndRotation(syncedPosition_, syncedRotation_);
    // Read back what the transform holds, so float round trips do not look like a move.
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    syncedVersion_ = t.WorldVersion();
}

template <class F>
void Rigidbody2D::ForHandlers(F&& f) {
    Object* o = gameObject();
    if (!o || o->IsDestroyed()) return;
    for (size_t i = 0; i < o->components().size(); ++i)
        if (auto* h = dynamic_cast<CollisionHandler*>(o->components()[i].get())) f(*h);
}

void Rigidbody2D::OnContactEnter(const ContactInfo& contact) {
    ForHandlers([&](CollisionHandler& h) { h.OnCollisionEnter2D(contact); });
}
void Rigidbody2D::OnTriggerEnter(Collider& self, Collider& other) {
    ForHandlers([&](CollisionHandler& h) { h.OnTriggerEnter2D(self, other); });
}
void Rigidbody2D::OnTriggerExit(Collider& self, Collider& other) {
    ForHandlers([&](CollisionHandler& h) { h.OnTriggerExit2D(self, other); });
}
bool Rigidbody2D::AllowContact(const Collider& self, const Collider& other) {
    bool allow = true;
    ForHandlers([&](CollisionHandler& h) { allow = allow && h.AllowContact2D(self, other); });
    return allow;
}

}  // namespace engine
