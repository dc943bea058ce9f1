// Physics sandboxes: "projectile" (shots arcing under gravity with their trail), "ragdoll" (a
// stick figure knocked back, tumbling, settling and getting up) and "blast" (a kinematic blast
// area switched on over static targets).
#include <memory>
#include <string>

#include "engine/anim/ragdoll_bridge.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/anim/stick_figure.h"
#include "engine/app/sandbox.h"
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/projectile.h"
#include "engine/render/renderer2d.h"
#include "engine/sandbox/sandboxes.h"
#include "engine/sandbox/stage.h"

namespace engine {
namespace {

// Fires a ball by a force over one step every couple of seconds and draws where it has been.
class Launcher : public Component {
  public:
    Vec2 muzzle{-7.5f, 0.6f};
    float force = 9000.0f;

  protected:
    void Start() override {
        // The trail is an object of its own, so its dots stay where they were drawn while the ball
        // flies on.
        trail_ = gameObject()->scene()->CreateObject("Trail")->AddComponent<ShapeRenderer>();
        trail_->orderInLayer = 2;
        StartSequence(Fire());
    }
    void Update() override {
        // Adds a dot every third frame, so the spacing depends on frame rate as well as on speed.
        if (ball_ && ++frame_ % 3 == 0)
            trail_->AddCircle(ball_->transform().position(), 0.07f, Color::Hex(0xFFFFFF, 200));
    }

  private:
    Sequence Fire() {
        const float angles[] = {55.0f, 40.0f, 65.0f};
        for (int shot = 0;; ++shot) {
            Scene& scene = *gameObject()->scene();
            // The previous ball goes first and ball_ is replaced below, without suspending in
            // between, so Update never runs between the two.
            if (ball_) scene.Destroy(ball_->gameObject());
            trail_->Clear();
            Object* ball = scene.CreateObject("Ball");
            ball->transform.localPosition = muzzle;
            auto* look = ball->AddComponent<ShapeRenderer>();
            look->orderInLayer = 5;
            look->AddCircle({0, 0}, 0.25f, Color::Hex(0xE8553F));
            look->AddStroke({-0.15f, 0}, {0.15f, 0}, 0.06f, Color::Hex(0xFFFFFF));
            // The start point goes into both the transform and the body definition, so picture and
            // body begin at the same place.
            BodyDef def = ProjectileBodyDef(muzzle);
            ball_ = ball->AddComponent<Rigidbody2D>(def);
            ColliderDef c;
            c.shape = ShapeType::Circle;
            c.radius = 0.25f;
            c.restitution = 0.3f;
            ball_->AddCollider(c);
            ball_->body()->SetAngularDamping(2.0f);
            // Added once per shot, so it acts like an impulse: the speed gained is force times
            // step length over mass, and changing the physics step changes the range. The angles
            // repeat as 55, 40, 65.
            ball_->body()->AddForce(FromAngle(angles[shot % 3]) * force);
            co_await Wait{2.6f};
        }
    }
    Rigidbody2D* ball_ = nullptr;
    ShapeRenderer* trail_ = nullptr;
    int frame_ = 0;
};

void BuildProjectile(Scene& scene) {
    BuildSandboxStage(scene, "projectile");
    Object* cannon = scene.CreateObject("Cannon");
    auto* s = cannon->AddComponent<ShapeRenderer>();
    s->AddRoundedRect({-8.2f, 0.0f}, {-6.8f, 0.7f}, 0.2f, Color::Hex(0x3A3F4B));
    // Drawn above the ball, whose order is 5, so a shot emerges from behind the barrel.
    s->orderInLayer = 6;
    cannon->AddComponent<Launcher>();
}

// Knocks its figure back as a ragdoll, waits for it to settle, then blends back to standing.
class Knockback : public Component {
  public:
    Vec2 velocity{7.0f, 6.0f};

  protected:
    void Start() override {
        // BuildRagdoll adds the SkeletonRenderer before this component; the loop relies on it
        // being there.
        figure_ = gameObject()->GetComponent<SkeletonRenderer>();
        StartSequence(Loop());
    }
    void OnDestroy() override { ragdoll_.reset(); }

  private:
    Sequence Loop() {
        for (;;) {
            co_await Wait{0.5f};
            // The ragdoll is built from the skeleton's pose, so the root must first take the
            // object's current place and the bones be recomputed; otherwise the bodies would start
            // from a stale pose.
            figure_->animation.skeleton().SetRoot(transform().WorldMatrix());
            figure_->animation.skeleton().UpdateWorld();
            ragdoll_ = std::make_unique<Ragdoll>(PhysicsScene::Of(*gameObject()->scene()).world);
            ragdoll_->Apply(RagdollDefFromSkeleton(figure_->animation.skeleton()));
            ragdoll_->SetVelocity(velocity);
            Ragdoll* r = ragdoll_.get();
            // The lambda holds a bare pointer to what ragdoll_ owns, so it may be called only
            // while that ragdoll exists.
            figure_->poseSource = [r](std::vector<Pose2>& out) { r->BonePoses(out); };
            float still = 0.0f;
            while (still < 0.5f) {
                co_await NextFrame{};
                // Calm time must be unbroken: after 0.4 seconds of rest, a single frame at speed
                // 0.5 or more starts the count again from zero.
                still = r->RootSpeed() < 0.5f ? still + time().deltaTime : 0.0f;
            }
            co_await Wait{2.0f};
            // Read before the reset below destroys the ragdoll. Only x is kept, since the figure
            // stands up at y = 0 wherever it came to rest.
            Vec2 at = r->EstimatedPosition();
            figure_->BlendToAnimation(0.6f);
            ragdoll_.reset();
            transform().localPosition = {at.x, 0.0f};
            // Longer than the 0.6 second blend, so the figure has time to finish getting up before
            // the next round captures its pose.
            co_await Wait{1.2f};
            // Alternating the direction keeps the figure from drifting out of the scene in one
            // direction.
            velocity.x = -velocity.x;
        }
    }
    SkeletonRenderer* figure_ = nullptr;
    std::unique_ptr<Ragdoll> ragdoll_;
};

void BuildRagdoll(Scene& scene) {
    BuildSandboxStage(scene, "ragdoll");
    Object* figure = scene.CreateObject("Figure");
    figure->transform.localPosition = {-3.0f, 0.0f};
    auto* r = figure->AddComponent<SkeletonRenderer>();
    r->orderInLayer = 5;
    r->animation.SetData(MakeStickFigure(Color::Hex(0x1F2A44)));
    figure->AddComponent<Knockback>();
}

// A blast area: a kinematic trigger that opens over static targets and marks what it caught.
class BlastArea : public Component, public CollisionHandler {
  public:
    float radius = 2.2f;

  protected:
    void Start() override {
        look_ = gameObject()->GetComponent<ShapeRenderer>();
        auto* rb = gameObject()->GetComponent<Rigidbody2D>();
        ColliderDef c;
        c.shape = ShapeType::Circle;
        c.radius = radius;
        c.isTrigger = true;
        // Starts disabled so that nothing is caught before Pulse switches it on.
        c.enabled = false;
        trigger_ = rb->AddCollider(c);
        StartSequence(Pulse());
    }
    // Paints every shape of the object that entered; one without a Rigidbody2D or a ShapeRenderer
    // is left as it is.
    void OnTriggerEnter2D(Collider&, Collider& other) override {
        if (auto* rb = Rigidbody2D::Of(other))
            if (auto* s = rb->gameObject()->GetComponent<ShapeRenderer>())
                for (auto& shape : s->shapes)
                    shape.color = Color::Hex(0xE8553F);
    }

  private:
    Sequence Pulse() {
        for (;;) {
            look_->Clear();
            co_await Wait{0.8f};
            // The trigger has its full radius from the first frame, while the drawn circle takes
            // twelve frames to grow to it.
            trigger_->SetEnabled(true);
            for (int i = 1; i <= 12; ++i) {
                look_->Clear();
                // k rises from 1/12 to 1, so the outer circle grows as it fades: at step 6 its
                // radius is 1.1 and its alpha 140, at step 12 they are 2.2 and 80.
                float k = i / 12.0f;
                look_->AddCircle({0, 0}, radius * k, Color::Hex(0xFFB347, uint8_t(200 - 120 * k)));
                look_->AddCircle({0, 0}, radius * k * 0.55f, Color::Hex(0xFFF1A8, 180));
                co_await NextFrame{};
            }
            // The last drawn circle and the trigger both stay on through this wait; the picture is
            // cleared at the top of the next round.
            co_await Wait{1.5f};
            trigger_->SetEnabled(false);
            // Restores the resting colour once the trigger is off, so the next pulse's marks show.
            // The value matches the one in BuildBlast; change both together.
            for (Object* t : targets)
                for (auto& shape : t->GetComponent<ShapeRenderer>()->shapes)
                    shape.color = Color::Hex(0x7A8699);
        }
    }
    ShapeRenderer* look_ = nullptr;
    Collider* trigger_ = nullptr;

  public:
    // Pointers are not owned, and Pulse uses each one and its ShapeRenderer unchecked, so a target
    // must outlive this component or be taken out of the list.
    std::vector<Object*> targets;
};

void BuildBlast(Scene& scene) {
    BuildSandboxStage(scene, "blast");
    Object* blast = scene.CreateObject("Blast");
    blast->transform.localPosition = {-1.0f, 1.2f};
    blast->AddComponent<ShapeRenderer>()->orderInLayer = 8;
    BodyDef kin;
    kin.type = BodyType::Kinematic;
    // The renderer and body are added before BlastArea because its Start looks both up on the same
    // object.
    blast->AddComponent<Rigidbody2D>(kin);
    auto* area = blast->AddComponent<BlastArea>();
    // With the blast at (-1, 1.2) and radius 2.2, the first three centres are within reach, the
    // third at about 2.1; the last is about 5.5 away and shows a target left unmarked.
    const Vec2 spots[] = {{-2.5f, 0.6f}, {-0.2f, 0.6f}, {0.8f, 2.3f}, {4.5f, 0.6f}};
    for (Vec2 p : spots) {
        Object* t = scene.CreateObject("Target");
        t->transform.localPosition = p;
        auto* s = t->AddComponent<ShapeRenderer>();
        s->AddRoundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.12f, Color::Hex(0x7A8699));
        auto* rb = t->AddComponent<Rigidbody2D>(BodyDef{});
        rb->AddCollider(ColliderDef{});
        area->targets.push_back(t);
    }
}

}  // namespace

// Only the builder functions are handed over; the objects are created when a builder is called
// with a scene.
void RegisterPhysicsSandboxes(SandboxRegistry& registry) {
    registry.Register("projectile", "shots launched by a force over one step, with trails",
                      BuildProjectile);
    registry.Register("ragdoll", "a stick figure knocked back as a ragdoll, settling, getting up",
                      BuildRagdoll);
    registry.Register("blast", "a kinematic blast area opening over static targets", BuildBlast);
}

}  // namespace engine
